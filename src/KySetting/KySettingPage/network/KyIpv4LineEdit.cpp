/*
 * Builds a dotted address editor from four small line edits and joins or splits the text at the
 * dots. Typing is limited per field by a validator and a length of three, and a full field hands
 * the focus to the next. Whether the four parts make a complete address is left to the caller.
 */
#include "network/KyIpv4LineEdit.h"
#include "theme/KyTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
// No leading zeros; the first octet is never 0.
const char *const firstOctet = "([1-9])|([1-9][0-9])|(1[0-9][0-9])|(2[0-4][0-9])|(25[0-5])";
// The validator matches the whole field against these alternatives, so "25" can be typed but a
// following 6 is refused, and "01" is refused as well.
const char *const otherOctet = "([0-9])|([1-9][0-9])|(1[0-9][0-9])|(2[0-4][0-9])|(25[0-5])";
} // namespace

KyIpv4LineEdit::KyIpv4LineEdit(QWidget *parent) : QWidget(parent)
{
    // One sheet for the four fields and the dots, parsed once per editor.
    setStyleSheet(
        Theme::sheet(u"QLineEdit{border:none;border-radius:4px;background:@FieldOnGroup;font-size: 20px;color: "
                     "@Text;padding:0px;}QLineEdit:disabled{border:none;border-radius:4px;background:transparent;"
                     "font-size: 20px;color: @TextDim;padding:0px;}QLabel{font-size: 20px;color: @Text;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto *field = new QLineEdit;
        field->setObjectName(QStringLiteral("octet%1").arg(i + 1));
        field->setMaxLength(3);
        // Compiled once for every editor of the program.
        static const QRegularExpression first{QString::fromLatin1(firstOctet)};
        static const QRegularExpression other{QString::fromLatin1(otherOctet)};
        // Only field 0 gets the stricter pattern. The validator is a child of its field and goes
        // with it.
        field->setValidator(new QRegularExpressionValidator(i == 0 ? first : other, field));
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        field->setProperty("ipv4KeyBoard", true);
        field->setAlignment(Qt::AlignCenter);
        field->setFixedSize(60, 60);
        // A dot goes before every field but the first, which gives three dots for four fields.
        if (i > 0) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setAlignment(Qt::AlignCenter);
            layout->addWidget(dot);
        }
        layout->addWidget(field);
        m_fields.append(field);
    }
    // The last field has no successor, so only the first three are connected.
    for (int i = 0; i < 3; ++i) {
        QLineEdit *next = m_fields.at(i + 1);
        connect(m_fields.at(i), &QLineEdit::textChanged, next, [next](const QString &text) {
            // "192" moves on, while "25" stays because a third digit may follow. Selecting the
            // next field's text lets typing replace it.
            if (text.size() == 3) {
                next->setFocus(Qt::OtherFocusReason);
                next->selectAll();
            }
        });
    }
}

QString KyIpv4LineEdit::text() const
{
    QStringList parts;
    // Fields holding 1, 2 and two blanks give "1.2..".
    for (const QLineEdit *field : m_fields)
        parts.append(field->text());
    return parts.join(QLatin1Char('.'));
}

void KyIpv4LineEdit::setText(const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char('.'));
    // A shorter text fills only the fields it has parts for: "1.2.3" leaves the fourth unchanged.
    // Parts after the fourth are ignored, and each part is cut to three characters.
    for (int i = 0; i < std::min<int>(4, parts.size()); ++i)
        m_fields.at(i)->setText(parts.at(i).left(3));
}

void KyIpv4LineEdit::setEditable(bool editable)
{
    for (QLineEdit *field : m_fields) {
        // The disabled state also selects the transparent background and dim text of the sheet.
        field->setEnabled(editable);
        field->setReadOnly(!editable);
    }
}
