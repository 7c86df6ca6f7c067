#include "SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

QRect TSpeedButton::PictureRect(const QSize& Size) const {
    return QRect(QPoint((width() - Size.width()) / 2, (height() - Size.height()) / 2), Size);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter Painter(this);
    QStyleOptionToolButton Option;
    initStyleOption(&Option);
    // The style draws the button's face without its picture...
    Option.icon = QIcon();
    Option.text.clear();
    Painter.drawComplexControl(QStyle::CC_ToolButton, Option);
    // ...and the picture comes on top at its own size, pushed in while the button is down.
    const QIcon::Mode Mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap Picture = icon().pixmap(iconSize(), devicePixelRatio(), Mode);
    QRect Target = PictureRect(Picture.deviceIndependentSize().toSize());
    if (isDown() || isChecked())
        Target.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &Option, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &Option, this));
    Painter.drawPixmap(Target, Picture);
}
