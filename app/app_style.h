#pragma once

#include <QProxyStyle>

class QApplication;

namespace app {

// Draws the radio and check marks in the application's colours, with hot tracking; everything
// else comes from Fusion and the application style sheet.
class AppStyle : public QProxyStyle {
    Q_OBJECT

public:
    AppStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    void drawRadioMark(const QStyleOption* option, QPainter* painter) const;
    void drawCheckMark(const QStyleOption* option, QPainter* painter) const;
};

// The looks of every control kind, set once for the whole application: style, style sheet,
// palette and font.
void applyAppearance(QApplication& app);

} // namespace app
