#include <app/looks/app_style.h>
#include <app/looks/deferred_icon_engine.h>
#include <app/looks/drop_down_arrow.h>
#include <app/looks/mark_painting.h>
#include <pages/common/colours.h>
#include <pages/common/widget_look.h>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace app {
namespace {

// The box of a framed field: a 1 px border, then 2 px of padding beside the text and 1 px
// above and below it; the text has at least 15 px of height.
constexpr QMargins kFieldBox(3, 2, 3, 2);
constexpr int kFieldTextHeight = 15;
constexpr int kDropDownWidth = 15;
constexpr int kListIconGap = 6;
// A push button: a 1 px border, then 6 px of padding beside the caption and 2 px above and
// below it.
constexpr QMargins kButtonBox(7, 3, 7, 3);
constexpr QMargins kRadioPadding(3, 1, 3, 1);
constexpr QMargins kCheckPadding(1, 1, 1, 1);
// A tab: 9 px of padding beside its caption inside a 1 px border open at the bottom, 19 px
// high inside the border, and 1 px of room to its right.
constexpr int kTabPadding = 9;
constexpr int kTabHeight = 20;
constexpr int kTabGap = 1;
constexpr int kTabIconGap = 4;
// A group box: its frame starts 7 px down, where its title sits 8 px from the left.
constexpr int kGroupFrameTop = 7;
constexpr int kGroupTitleLeft = 8;
constexpr int kGroupTitlePadding = 3;

bool isFramedField(const QStyleOption* option) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame && frame->lineWidth > 0;
}

bool isPassword(const QWidget* widget) {
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    return field && field->echoMode() == QLineEdit::Password;
}

bool isNorthTab(const QStyleOption* option) {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    return tab && tab->shape == QTabBar::RoundedNorth;
}

bool isNorthTabWidget(const QStyleOption* option) {
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    return frame && frame->shape == QTabBar::RoundedNorth;
}

QColor fieldBackground(const QStyleOption* option, const QWidget* widget) {
    if (!(option->state & QStyle::State_HasFocus))
        return Qt::white;
    return isPassword(widget) ? pages::colours::kPasswordFocus : pages::colours::kFieldFocus;
}

// Lines 1 px wide along the inside of a rectangle's edges, filled rather than stroked so that
// they stay whole pixels at any scale.
void drawEdges(QPainter* painter, const QRect& rect, const QColor& colour, Qt::Edges edges) {
    if (edges & Qt::TopEdge)
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    if (edges & Qt::BottomEdge)
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    if (edges & Qt::LeftEdge)
        painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    if (edges & Qt::RightEdge)
        painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

void drawBorder(QPainter* painter, const QRect& rect, const QColor& colour) {
    drawEdges(painter, rect, colour, Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge);
}

// The keyboard focus on a tab, a menu heading or a text field: the ring of a focused push button.
void drawFocusRing(QPainter* painter, const QRect& rect) {
    drawBorder(painter, rect, pages::colours::kFocusFrame);
    drawBorder(painter, rect.adjusted(1, 1, -1, -1), pages::colours::kFocusFrame);
}

// A bare Alt gives the menu bar the keyboard and marks a heading as current, which Fusion
// shows only once its menu is open.
bool isMenuHeadingWithFocus(const QStyleOption* option, const QWidget* widget) {
    return widget && widget->hasFocus() && (option->state & QStyle::State_Selected) &&
           !(option->state & QStyle::State_Sunken);
}

// Buttons and group boxes have slightly rounded corners: 1.5 px along the middle of the line.
constexpr qreal kCornerRadius = 1.5;

void drawRoundedBox(QPainter* painter, const QRect& rect, const QColor& fill, const QColor& border,
                    qreal borderWidth) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderWidth / 2;
    painter->setPen(QPen(border, borderWidth));
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), kCornerRadius,
                             kCornerRadius);
    painter->restore();
}

// Where the title's text goes: after its padding, as wide as the text and one space.
QRect groupTitleText(const QStyleOptionGroupBox* box) {
    if (box->text.isEmpty())
        return {};
    const QSize text = box->fontMetrics.size(Qt::TextShowMnemonic, box->text + u' ');
    return QRect(box->rect.left() + kGroupTitleLeft + kGroupTitlePadding, box->rect.top(),
                 text.width(), box->fontMetrics.height());
}

// The words of a message or of the save dialog read in black; their other parts keep the
// window's colours.
void blackenDialogWords(QWidget* widget) {
    const QWidget* window = widget->window();
    if (!qobject_cast<QLabel*>(widget) ||
        !(qobject_cast<const QMessageBox*>(window) || qobject_cast<const QFileDialog*>(window)))
        return;
    pages::setPaletteColour(widget, QPalette::WindowText, Qt::black);
}

// However short of room a layout runs, a field keeps the height of its text; a list's own text
// field has no box of its own.
void keepFieldHeight(QWidget* widget) {
    const bool list = qobject_cast<QComboBox*>(widget);
    const bool listField = qobject_cast<QComboBox*>(widget->parentWidget());
    if (list || (qobject_cast<QLineEdit*>(widget) && !listField))
        widget->setMinimumHeight(kFieldTextHeight + kFieldBox.top() + kFieldBox.bottom());
    else if (qobject_cast<QLineEdit*>(widget))
        widget->setMinimumHeight(kFieldTextHeight);
}

// A list's drop-down is white whatever the list stands on; its scroll bar's lines are shaded
// from that white.
void whitenDropDown(QWidget* widget) {
    if (!widget->inherits("QComboBoxPrivateContainer"))
        return;
    pages::setPaletteColour(widget, QPalette::Window, Qt::white);
}

} // namespace

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create("Fusion")) {}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // The tabs stand on a white strip that hides the page frame's top line below them.
    if (qobject_cast<QTabBar*>(widget))
        widget->setAutoFillBackground(true);
    blackenDialogWords(widget);
    keepFieldHeight(widget);
    whitenDropDown(widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_IndicatorRadioButton:
        drawRadioMark(option, painter);
        return;
    case PE_IndicatorCheckBox:
        drawCheckMark(option, painter);
        return;
    case PE_PanelLineEdit:
        drawField(option, painter, widget);
        return;
    case PE_FrameLineEdit:
        drawBorder(painter, option->rect, pages::colours::kFieldBorder);
        return;
    case PE_PanelButtonCommand:
        // Only push buttons: Fusion draws tool buttons with this panel too.
        if (qobject_cast<const QPushButton*>(widget)) {
            drawButtonPanel(option, painter);
            return;
        }
        break;
    case PE_FrameDefaultButton:
        if (qobject_cast<const QPushButton*>(widget))
            return;
        break;
    case PE_FrameFocusRect:
        // A push button shows its focus by its frame.
        if (qobject_cast<const QPushButton*>(widget))
            return;
        break;
    case PE_FrameTabWidget:
        painter->fillRect(option->rect, Qt::white);
        drawBorder(painter, option->rect, pages::colours::kGrey);
        return;
    case PE_FrameTabBarBase:
        return;
    case PE_Frame:
        if (widget && widget->inherits("QComboBoxPrivateContainer")) {
            drawBorder(painter, option->rect, pages::colours::kFieldBorder);
            return;
        }
        break;
    case PE_PanelStatusBar:
        painter->fillRect(option->rect, pages::colours::kLightGrey);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    switch (element) {
    case CE_RadioButton:
        painter->fillRect(option->rect, option->palette.window());
        drawMarkedButton(option, painter, widget, true);
        return;
    case CE_CheckBox:
        drawMarkedButton(option, painter, widget, false);
        return;
    case CE_ComboBoxLabel:
        if (const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            drawListLabel(list, painter, widget);
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (isNorthTab(option)) {
            drawTabShape(option, painter);
            return;
        }
        break;
    case CE_TabBarTabLabel:
        if (isNorthTab(option)) {
            drawTabLabel(option, painter);
            return;
        }
        break;
    case CE_MenuBarItem:
        QProxyStyle::drawControl(element, option, painter, widget);
        if (isMenuHeadingWithFocus(option, widget))
            drawFocusRing(painter, option->rect);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
    switch (control) {
    case CC_ComboBox:
        drawList(option, painter, widget);
        return;
    case CC_GroupBox:
        drawGroupBox(option, painter, widget);
        return;
    default:
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

// A list's own text field draws nothing: the list behind it shows through. The light fill of a
// focused field alone stands out too little from white to be seen; the ring over its border
// shows the focus as a focused button shows it.
void AppStyle::drawField(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const {
    if (!isFramedField(option))
        return;
    painter->fillRect(option->rect, fieldBackground(option, widget));
    if (option->state & State_HasFocus)
        drawFocusRing(painter, option->rect);
    else
        drawBorder(painter, option->rect, pages::colours::kFieldBorder);
}

void AppStyle::drawButtonPanel(const QStyleOption* option, QPainter* painter) const {
    const bool focus = option->state & State_HasFocus;
    const bool hot = (option->state & State_MouseOver) && (option->state & State_Enabled);
    const QColor fill =
        option->state & State_Sunken ? pages::colours::kButtonPressed : pages::colours::kButtonFace;
    const QColor border = focus ? pages::colours::kFocusFrame
                          : hot ? pages::colours::kHot
                                : pages::colours::kGrey;
    drawRoundedBox(painter, option->rect, fill, border, focus ? 2 : 1);
}

void AppStyle::drawList(const QStyleOptionComplex* option, QPainter* painter,
                        const QWidget* widget) const {
    painter->fillRect(option->rect, fieldBackground(option, nullptr));
    drawBorder(painter, option->rect,
               option->state & State_MouseOver ? pages::colours::kGrey
                                               : pages::colours::kFieldBorder);
    const QRect dropDown = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    painter->fillRect(dropDown, pages::colours::kGrey);
    drawDropDownArrow(painter, dropDown);
    // Around the drop-down button too: the ring marks the whole list.
    if (option->state & State_HasFocus)
        drawFocusRing(painter, option->rect);
}

void AppStyle::drawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box) {
        QProxyStyle::drawComplexControl(CC_GroupBox, option, painter, widget);
        return;
    }
    const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    const QRect title = groupTitleText(box);
    painter->save();
    // The frame's line stops either side of the title and its padding.
    painter->setClipRegion(
        QRegion(option->rect)
            .subtracted(title.adjusted(-kGroupTitlePadding, 0, kGroupTitlePadding, 0)));
    drawRoundedBox(painter, frame, Qt::white, pages::colours::kGroupFrame, 1);
    painter->restore();
    if (title.isEmpty())
        return;
    painter->save();
    painter->setPen(pages::colours::kGroupTitle);
    painter->drawText(title, Qt::AlignCenter | Qt::TextHideMnemonic, box->text);
    painter->restore();
}

// The chosen entry of a list that cannot be typed in: its icon at the left of the text field,
// then its text after a 6 px gap.
void AppStyle::drawListLabel(const QStyleOptionComboBox* list, QPainter* painter,
                             const QWidget* widget) const {
    QRect text = subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
    painter->save();
    painter->setClipRect(text);
    if (!list->currentIcon.isNull()) {
        const QIcon::Mode mode = list->state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
        const QRect icon = alignedRect(list->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                       QSize(list->iconSize.width(), text.height()), text);
        drawItemPixmap(painter, icon, Qt::AlignCenter,
                       list->currentIcon.pixmap(list->iconSize, mode));
        text.setLeft(text.left() + list->iconSize.width() + kListIconGap);
    }
    if (!list->currentText.isEmpty() && !list->editable) {
        drawItemText(painter, text, Qt::AlignLeft | Qt::AlignVCenter, list->palette,
                     list->state & State_Enabled, list->currentText, QPalette::Text);
    }
    painter->restore();
}

// Fusion would place the mark and caption without the padding.
void AppStyle::drawMarkedButton(const QStyleOption* option, QPainter* painter,
                                const QWidget* widget, bool radio) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button) {
        QProxyStyle::drawControl(radio ? CE_RadioButton : CE_CheckBox, option, painter, widget);
        return;
    }
    QStyleOptionButton part = *button;
    part.rect =
        subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, widget);
    drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter, widget);
    part.rect =
        subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, widget);
    drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect =
            subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, button, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void AppStyle::drawTabShape(const QStyleOption* option, QPainter* painter) const {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    const QRect shape = option->rect.adjusted(0, 0, -kTabGap, 0);
    const bool alone = tab->position == QStyleOptionTab::OnlyOneTab;
    painter->fillRect(shape, alone ? pages::colours::kLightGrey : QColor(Qt::white));
    drawEdges(painter, shape, pages::colours::kGrey, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge);
}

void AppStyle::drawTabLabel(const QStyleOption* option, QPainter* painter) const {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    const QRect text = option->rect.adjusted(1 + kTabPadding, 1, -(1 + kTabPadding + kTabGap), 0);
    painter->save();
    painter->setPen(option->state & State_Selected ? QColor(Qt::black) : pages::colours::kText);
    if (tab->icon.isNull()) {
        painter->drawText(text, Qt::AlignCenter | Qt::TextHideMnemonic, tab->text);
    } else {
        // The sign before the caption, the two centred together as the caption alone would be.
        const QSize sign = tab->iconSize;
        const int captionWidth = option->fontMetrics.horizontalAdvance(tab->text);
        const int left = text.center().x() - (sign.width() + kTabIconGap + captionWidth) / 2;
        tab->icon.paint(painter,
                        QRect(QPoint(left, text.center().y() - sign.height() / 2 + 1), sign));
        painter->drawText(text.adjusted(left + sign.width() + kTabIconGap - text.left(), 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, tab->text);
    }
    painter->restore();
    if (option->state & State_HasFocus)
        drawFocusRing(painter, option->rect.adjusted(1, 1, -(1 + kTabGap), -1));
}

QRect AppStyle::subElementRect(SubElement element, const QStyleOption* option,
                               const QWidget* widget) const {
    switch (element) {
    case SE_LineEditContents:
        return isFramedField(option) ? option->rect.marginsRemoved(kFieldBox) : option->rect;
    case SE_PushButtonContents:
        return option->rect.marginsRemoved(kButtonBox);
    case SE_RadioButtonIndicator:
    case SE_RadioButtonContents:
    case SE_RadioButtonFocusRect:
    case SE_RadioButtonClickRect:
    case SE_CheckBoxIndicator:
    case SE_CheckBoxContents:
    case SE_CheckBoxFocusRect:
    case SE_CheckBoxClickRect:
        return markElementRect(element, option, widget);
    case SE_TabWidgetTabPane:
        if (isNorthTabWidget(option))
            return option->rect.adjusted(0, kTabHeight - 1, 0, 0);
        break;
    case SE_TabWidgetTabContents:
        if (isNorthTabWidget(option))
            return option->rect.adjusted(1, kTabHeight, -1, -1);
        break;
    case SE_GroupBoxLayoutItem:
        return option->rect;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

// The marks and captions of radio buttons and check boxes sit inside their padding; the
// caption starts the label spacing after the mark.
QRect AppStyle::markElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button)
        return QProxyStyle::subElementRect(element, option, widget);
    const bool radio = element == SE_RadioButtonIndicator || element == SE_RadioButtonContents ||
                       element == SE_RadioButtonFocusRect || element == SE_RadioButtonClickRect;
    QStyleOptionButton inside = *button;
    inside.rect = option->rect.marginsRemoved(radio ? kRadioPadding : kCheckPadding);
    if (element != SE_RadioButtonContents && element != SE_CheckBoxContents)
        return QProxyStyle::subElementRect(element, &inside, widget);
    const QRect mark = QProxyStyle::subElementRect(
        radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, &inside, widget);
    const int spacing =
        pixelMetric(radio ? PM_RadioButtonLabelSpacing : PM_CheckBoxLabelSpacing, option, widget);
    const int left = mark.left() + mark.width() + spacing;
    return QRect(left, inside.rect.top(), inside.rect.right() + 1 - left, inside.rect.height());
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                               SubControl subControl, const QWidget* widget) const {
    const QRect& rect = option->rect;
    if (control == CC_ComboBox) {
        switch (subControl) {
        case SC_ComboBoxFrame:
            return rect;
        case SC_ComboBoxArrow:
            return QRect(rect.right() - kDropDownWidth, rect.top() + 1, kDropDownWidth,
                         rect.height() - 2);
        case SC_ComboBoxEditField:
            return rect.marginsRemoved(kFieldBox).adjusted(0, 0, -kDropDownWidth, 0);
        default:
            break;
        }
    }
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        box && control == CC_GroupBox) {
        const QRect frame = rect.adjusted(0, kGroupFrameTop, 0, 0);
        switch (subControl) {
        case SC_GroupBoxFrame:
            return frame;
        case SC_GroupBoxContents:
            return frame.adjusted(1, 1, -1, -1);
        case SC_GroupBoxLabel:
            return groupTitleText(box);
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                 const QSize& contents, const QWidget* widget) const {
    switch (type) {
    case CT_LineEdit: {
        const QSize text(contents.width(), qMax(contents.height(), kFieldTextHeight));
        return isFramedField(option) ? text.grownBy(kFieldBox) : text;
    }
    case CT_ComboBox:
        return QSize(contents.width(), qMax(contents.height(), kFieldTextHeight))
                   .grownBy(kFieldBox) +
               QSize(kDropDownWidth, 0);
    case CT_PushButton:
        return contents.grownBy(kButtonBox);
    case CT_RadioButton:
        return markedSize(option, contents, true).grownBy(kRadioPadding);
    case CT_CheckBox:
        return markedSize(option, contents, false).grownBy(kCheckPadding);
    case CT_TabBarTab:
        if (isNorthTab(option))
            return QSize(contents.width() + 2 * (1 + kTabPadding) + kTabGap, kTabHeight);
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

// The mark, then the caption after the usual spacing, no higher than the taller of the two.
QSize AppStyle::markedSize(const QStyleOption* option, const QSize& caption, bool radio) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const int width =
        pixelMetric(radio ? PM_ExclusiveIndicatorWidth : PM_IndicatorWidth, option, nullptr);
    const int height =
        pixelMetric(radio ? PM_ExclusiveIndicatorHeight : PM_IndicatorHeight, option, nullptr);
    const int spacing =
        button && !button->text.isEmpty()
            ? pixelMetric(radio ? PM_RadioButtonLabelSpacing : PM_CheckBoxLabelSpacing, option,
                          nullptr)
            : 0;
    return QSize(caption.width() + width + spacing, qMax(caption.height(), height));
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                          const QWidget* widget) const {
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarTabOverlap:
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// The menu bar makes its overflow button with it, though the button shows only when the menus
// do not fit, which they always do here; its picture is read when it is first drawn.
QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                             const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        return QIcon(new DeferredIconEngine([this, standardIcon] {
            return QProxyStyle::standardIcon(standardIcon, nullptr, nullptr);
        }));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace app
