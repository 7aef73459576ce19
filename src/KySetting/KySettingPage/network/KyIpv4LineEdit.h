#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;

// Four octet fields with dots between them, for a touch screen: each field takes only a
// decimal octet, and the third digit moves on to the next field.
class KyIpv4LineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit KyIpv4LineEdit(QWidget *parent = nullptr);

    // Always three dots: empty fields give empty parts.
    QString text() const;
    // Part i of the dotted text into field i, for the first four parts; empty text changes nothing.
    void setText(const QString &text);
    void setEditable(bool editable);

    const QList<QLineEdit *> &fields() const { return m_fields; }

private:
    QList<QLineEdit *> m_fields;
};
