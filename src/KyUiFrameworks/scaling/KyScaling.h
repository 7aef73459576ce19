#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QLayout;
class QObject;
class QWidget;

// Rescales widget trees laid out for the 1920x1080 design canvas to the current UI ratio
// M:D. Each widget keeps its design baseline in a dynamic property, so repeated changes of
// the ratio never accumulate rounding. An object of this class is one widget's baseline:
// a 112-byte little-endian record (see the offsets in the source) and the style sheet.
//
// Nothing is scaled at a device-pixel ratio above 1, nor on a primary screen of at least
// 1920x1080 at ratio 1: the design canvas fits there as it is.
class KyScaling
{
public:
    static constexpr quint32 Magic = 0x23571113;
    static constexpr int RecordSize = 112;
    static constexpr int Unlimited = 16777215; // QWIDGETSIZE_MAX

    static constexpr const char *BaselineProperty = "__KY_SCALE_BASELINE__";
    static constexpr const char *CurrentProperty = "__KY_SCALE_CURRENT__";

    KyScaling();
    ~KyScaling();

    // Stores the ratio reduced; ignored when either value is below 1. Rescales nothing.
    static void setScaling(int numerator, int denominator);
    static int numerator();
    static int denominator();

    // Scales root and every widget under it, from baselines captured at first reach.
    static void apply(QWidget *root);
    // The px and pt numbers of a sheet scaled (at most 200 of them).
    static QString scaleStyleSheet(const QString &sheet);
    // v * M / D, truncated and at least 1; values below 1 stay as they are.
    static int scaleValue(int value);

    void captureWidget(QWidget *widget);
    void captureLayout(QLayout *layout);
    QVariant encodeProperty() const;
    bool decodeProperty(const QVariant &value);

    // The record's fields, for tests and diagnostics: a 32-bit word at a byte offset.
    qint32 field(int offset) const;
    QString styleSheet() const { return m_styleSheet; }

private:
    static void scaleWidget(QWidget *widget);
    static void scaleLayout(QLayout *layout);
    static void storeBaseline(QObject *object);
    template<typename F> static void forEachWidget(QObject *object, F &&function);

    void setField(int offset, qint32 value);

    QByteArray m_record;
    QString m_styleSheet;
};
