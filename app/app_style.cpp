/*
 * Sets the application's look and paints its radio and check marks. applyAppearance() installs the
 * style, palette, font and style sheet in that order, the palette being built on the one the new
 * style supplies. From then on drawPrimitive() takes the two mark indicators for itself and leaves
 * other primitives to Fusion. Both marks share markBox() for their geometry and frameColour() for
 * their outline, so a change to either helper shows in both.
 */
#include <app/app_style.h>
#include <pages/common/look.h>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace app {
namespace {

// The first two colour a mark's outline, at rest and under the pointer; kMark fills the dot and
// draws the tick, and kDisabled replaces all three on a disabled control.
const QColor kFrame(0x1C, 0x51, 0x80);
const QColor kHot(0xFF, 0xC7, 0x3C);
const QColor kMark(0x21, 0xA1, 0x21);
const QColor kDisabled(0xA0, 0xA0, 0xA4);

// One place for every colour a control kind takes; the looks that widgets take by role come
// from their own table (pages::Look).
const char* const kStyleSheet = R"(
QMainWindow, QDialog { background: #FFFFFF; }
QTabWidget::pane { border: 1px solid #A0A0A4; background: #FFFFFF; top: -1px; }
QTabBar { background: #FFFFFF; }
QTabBar::tab { background: #FFFFFF; color: #808080; height: 19px; padding: 0px 9px;
               border: 1px solid #A0A0A4; border-bottom: none; margin-right: 1px; }
QTabBar::tab:selected { color: #000000; }
QTabBar::tab:only-one { background: #F0F0F0; }
QLineEdit { background: #FFFFFF; border: 1px solid #7F9DB9; padding: 1px 2px; min-height: 15px; }
QLineEdit:focus { background: #EBEBEB; }
QLineEdit[echoMode="2"]:focus { background: #FFC5C7; }
QComboBox { background: #FFFFFF; border: 1px solid #7F9DB9; padding: 1px 2px; min-height: 15px; }
QComboBox:hover { border-color: #A0A0A4; }
QComboBox:focus { background: #EBEBEB; }
QComboBox QLineEdit { border: none; padding: 0px; background: transparent; }
QComboBox::drop-down { background: #A0A0A4; width: 15px; border: none; }
QComboBox::down-arrow { image: url(:/tolvane/arrow-down.png); }
QComboBox QAbstractItemView { background: #FFFFFF; color: #000000; selection-background-color: #ECE9D8;
                              selection-color: #000000; border: 1px solid #7F9DB9; }
QRadioButton { background: #ECE9D8; padding: 1px 3px; }
QCheckBox { background: transparent; padding: 1px; }
QCheckBox#chkSlashes { color: #000000; }
QPushButton { background: #F4F4F0; color: #000000; border: 1px solid #A0A0A4; border-radius: 3px;
              padding: 2px 6px; }
QPushButton:hover { border: 1px solid #FFC73C; }
QPushButton:focus { border: 2px solid #6A8DF4; }
QPushButton:pressed { background: #E2E2DA; }
QPushButton:disabled { color: #A0A0A4; }
QGroupBox { background: #FFFFFF; border: 1px solid #D5D0B8; border-radius: 3px; margin-top: 7px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 3px; color: #FF0000; }
QPlainTextEdit#Editor { border: none; background: #FFFFFF; }
QStatusBar { background: #F0F0F0; color: #000000; }
QMenuBar, QMenu { color: #000000; }
QMessageBox QLabel, QFileDialog QLabel { color: #000000; background: transparent; }
)";

QFont windowFont() {
    // Tahoma where it is installed, else the nearest sans serif at the same pixel size.
    QFont font;
    font.setFamilies({"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"});
    // The hint guides Qt's choice when none of the families above is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// Takes the style's palette by value and changes only the roles named here, so the others keep the
// style's colours. setColor() without a group sets the active, inactive and disabled colours
// alike.
QPalette windowPalette(QPalette palette) {
    const QColor grey(0x80, 0x80, 0x80);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, grey);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, QColor(0xF4, 0xF4, 0xF0));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

// Disabled is tested first, so a disabled mark does not light up under the pointer.
QColor frameColour(const QStyleOption* option) {
    if (!(option->state & QStyle::State_Enabled))
        return kDisabled;
    return option->state & QStyle::State_MouseOver ? kHot : kFrame;
}

// The largest centred square, less one pixel, so that marks stay round or square in an uneven
// rectangle. A 14 by 13 rectangle at the origin gives side 12, from (1, 0.5) to (13, 12.5).
QRectF markBox(const QStyleOption* option) {
    const qreal side = qMin(option->rect.width(), option->rect.height()) - 1;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option->rect).center());
    return box;
}

} // namespace

// The proxy style takes ownership of the Fusion style it is given.
AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create("Fusion")) {}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_IndicatorRadioButton:
        drawRadioMark(option, painter);
        return;
    case PE_IndicatorCheckBox:
        drawCheckMark(option, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void AppStyle::drawRadioMark(const QStyleOption* option, QPainter* painter) const {
    const bool enabled = option->state & State_Enabled;
    const QRectF box = markBox(option);
    // Pen, brush and render hint are changed below; save() and restore() keep these changes from
    // whatever is painted next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(frameColour(option), 1.2));
    painter->setBrush(enabled ? Qt::white : QColor(0xF0, 0xF0, 0xF0));
    // The pen is 1.2 wide and straddles the outline, so moving it in by half of that, 0.6, keeps
    // the stroke inside the box.
    painter->drawEllipse(box.adjusted(0.6, 0.6, -0.6, -0.6));
    if (option->state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? kMark : kDisabled);
        // Three tenths off each side leave a dot four tenths of the box wide: in a box of 12 the
        // inset is 3.6 and the dot 4.8 across.
        const qreal inset = box.width() * 0.3;
        painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

void AppStyle::drawCheckMark(const QStyleOption* option, QPainter* painter) const {
    const bool enabled = option->state & State_Enabled;
    const QRectF box = markBox(option);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(frameColour(option), 1.2));
    painter->setBrush(enabled ? Qt::white : QColor(0xF0, 0xF0, 0xF0));
    painter->drawRect(box.adjusted(0.6, 0.6, -0.6, -0.6));
    if (option->state & (State_On | State_NoChange)) {
        QPainterPath tick;
        // The tick's points are fractions of the box, so it scales with the mark. In a box of 12
        // at the origin it runs from (2.64, 6.24) down to (5.04, 8.64) and up to (9.36, 3.36),
        // with a stroke 1.92 wide.
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.28);
        painter->setPen(QPen(enabled ? kMark : kDisabled, box.width() * 0.16, Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        // drawPath() also fills an open path, so the brush left from the box would paint the
        // inside of the tick's angle.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    painter->restore();
}

void applyAppearance(QApplication& app) {
    // The style comes first because the next line asks app.style() for its standard palette; the
    // application takes ownership of it.
    app.setStyle(new AppStyle);
    app.setPalette(windowPalette(app.style()->standardPalette()));
    app.setFont(windowFont());
    // The looks by role are appended last, so where selectors are equally specific their rules win
    // over the ones above.
    app.setStyleSheet(QString::fromLatin1(kStyleSheet) + pages::lookStyleSheet());
}

} // namespace app
