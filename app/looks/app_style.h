/*
 * Stands between Qt's widgets and the style beneath. Qt calls the public overrides: size and
 * metric queries during layout, rectangle queries for layout and mouse hits, draw calls while
 * painting. The private helpers split that work by kind of control. The class declares no fields,
 * so its helpers work from the option, painter and widget handed in.
 */
#pragma once

#include <QProxyStyle>

class QStyleOptionComboBox;

namespace app {

// Every control kind in the application's colours and measures, drawn over Fusion: fields,
// lists, buttons, marks, tabs and group boxes. Drawn rather than set in a style sheet, which
// Qt would match against each widget of every page as the window is built.
class AppStyle : public QProxyStyle {
    Q_OBJECT

public:
    AppStyle();

    // This override alone would hide the base class's palette and application overloads of the
    // same name, so the using line brings them back.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    // Gives the place of one part, such as a list's arrow button. Qt tests mouse clicks against it
    // too, so it has to agree with what drawComplexControl paints.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

private:
    void drawField(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawButtonPanel(const QStyleOption* option, QPainter* painter) const;
    void drawList(const QStyleOptionComplex* option, QPainter* painter,
                  const QWidget* widget) const;
    // Takes the combo box option already cast, so the caller must have checked the option's type
    // first.
    void drawListLabel(const QStyleOptionComboBox* list, QPainter* painter,
                       const QWidget* widget) const;
    void drawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                      const QWidget* widget) const;
    void drawMarkedButton(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                          bool radio) const;
    void drawTabShape(const QStyleOption* option, QPainter* painter) const;
    void drawTabLabel(const QStyleOption* option, QPainter* painter) const;
    // Works from the caption's size, so the room it adds for the mark must match what
    // markElementRect sets aside.
    QSize markedSize(const QStyleOption* option, const QSize& caption, bool radio) const;
    QRect markElementRect(SubElement element, const QStyleOption* option,
                          const QWidget* widget) const;
};

} // namespace app
