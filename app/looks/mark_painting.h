#pragma once

class QPainter;
class QStyleOption;

namespace app {

// The radio and check marks in the application's colours, with hot tracking.
void drawRadioMark(const QStyleOption* option, QPainter* painter);
void drawCheckMark(const QStyleOption* option, QPainter* painter);

} // namespace app
