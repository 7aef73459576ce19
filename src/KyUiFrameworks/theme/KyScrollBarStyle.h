#pragma once

#include <QProxyStyle>

// The program's scroll bars wherever a form's own sheet leaves them alone: 8 px across, a
// handle of rounded ends in the bar colour and at least 60 px long, no track, no arrows and a
// clear corner. A form that styles its bars in its sheet still draws them its own way.
//
// This is a style and not a sheet for the whole application: under such a sheet every widget
// that is moved to another parent is polished again with all its children, and building the
// pages took twice as long.
class KyScrollBarStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    static constexpr int Extent = 8;
    static constexpr int MinimumHandle = 60;

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};
