/*
 * Rules out empty text first, then parses the value in the game's own byte encoding.
 */
#include <cfg/reading/server/engine_numbers.h>
#include <cfg/taking/script_number.h>
#include <cfg/windows1252.h>

namespace cfg {

bool scriptReadsAsZero(QStringView value) {
    return !value.isEmpty() && EngineNumbers::wholeNumber(Windows1252::encode(value)) == 0;
}

} // namespace cfg
