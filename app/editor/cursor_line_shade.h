#pragma once

#include <QObject>

class QPlainTextEdit;

namespace app {

// A light ground across the Editor's width behind the line of the text cursor, a line as the
// check counts them (Shift+Return starts one). It is painted before the text, so the marks'
// grounds stay in front of it: an extra selection would be painted over them.
class CursorLineShade : public QObject {
    Q_OBJECT

public:
    explicit CursorLineShade(QPlainTextEdit* editor);

    // The viewport's rows that the shade covers.
    QRect shadedRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_editor;
};

} // namespace app
