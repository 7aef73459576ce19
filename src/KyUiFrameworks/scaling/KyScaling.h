#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QLayout;
class QObject;
class QWidget;

// Rescales widget trees laid out for the 1920x1080 design canvas to the current UI ratio
// M:D. Each widget keeps its design baseline in a dynamic property, so repeated changes of
// the ratio never accumulate rounding. An object of this class is one widget's baseline.
class KyScaling
{
public:
    static constexpr quint32 Magic = 0x23571113;
    static constexpr int RecordSize = 112;

    KyScaling();
    ~KyScaling();

    static void setScaling(int numerator, int denominator);
    static void apply(QWidget *root);
    static QString scaleStyleSheet(const QString &sheet);
    static int scaleValue(int value);

    void captureWidget(QWidget *widget);
    void captureLayout(QLayout *layout);
    QVariant encodeProperty() const;
    bool decodeProperty(const QVariant &value);

private:
    static void scaleWidget(QWidget *widget);
    static void scaleLayout(QLayout *layout);
    static void storeBaseline(QObject *object);
    template<typename F> static void forEachWidget(QObject *object, F &&function);

    QByteArray m_record;
    QString m_styleSheet;
};
