#include "Component/KyCourseLineEdit.h"

#include "Component/KyCourseImages.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>

namespace {
const QString EmptyColour = QString::fromLatin1(Theme::Color::TextDim);
const QString TextColour = QString::fromLatin1(Theme::Color::Text);
const QString IconSheet
    = QStringLiteral("QPushButton{border-image:url(%1);border: 0px;background:transparent;outline:none;}");

double appScale()
{
    const QVariant scale = qApp->property("appScale");
    return scale.isValid() && scale.toDouble() > 0 ? scale.toDouble() : 1.0;
}

QString plainSheet(const QString &colour)
{
    return Theme::sheet(u"QLineEdit{font-size: 20px;font-weight: 400;"
                        "background: @Field;border: 0px;border-radius: 4px;color: %1;outline:none;}")
        .arg(colour);
}
} // namespace

KyCourseLineEdit::KyCourseLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setFixedSize(390, 45);
    setObjectName(QStringLiteral("leTitle"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setStyleSheet(plainSheet(EmptyColour));
    setTextMargins(20, 0, 20, 0);
    setEchoMode(QLineEdit::Normal);
    connect(this, &QLineEdit::textChanged, this, &KyCourseLineEdit::slotTextChanged);
}

void KyCourseLineEdit::setPasswordMode()
{
    setEchoMode(QLineEdit::Password);
}

void KyCourseLineEdit::slotTextChanged(QString str)
{
    setStyleSheet(plainSheet(str.isEmpty() ? EmptyColour : TextColour));
}

KyCourseLineEditIcon::KyCourseLineEditIcon(QWidget *parent, KyLineEditType type)
    : QLineEdit(parent), m_iconPath(KyCourseImages::Clear), m_type(type)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextMargins(20, 0, 20, 0);
    setEchoMode(QLineEdit::Normal);
    setFocusPolicy(Qt::ClickFocus);
    setStyleSheet(sheet(Theme::Color::TextDim));
    m_icon = new QPushButton(this);
    m_icon->setFocusPolicy(Qt::NoFocus);
    m_icon->setCursor(Qt::ArrowCursor);
    placeIcon();
    m_icon->setStyleSheet(IconSheet.arg(m_iconPath));
    m_icon->show();
    connect(m_icon, &QPushButton::pressed, this, &KyCourseLineEditIcon::signalIconClicked);
    connect(this, &QLineEdit::textChanged, this, &KyCourseLineEditIcon::slotTextChanged);
    connect(this, &KyCourseLineEditIcon::signalIconClicked, this, &KyCourseLineEditIcon::slotIconClicked);
}

QString KyCourseLineEditIcon::sheet(const char *textColour) const
{
    return Theme::sheet(u"QLineEdit{background: @Field;border-radius: 4px;font-size: 20px;"
                        "font-weight: 400;color: %1;border: 0px;outline:none;}")
        .arg(QLatin1String(textColour));
}

void KyCourseLineEditIcon::setEditSize(int w, int h)
{
    setFixedSize(w, h);
    placeIcon();
}

void KyCourseLineEditIcon::setIconPath(const QString &path)
{
    m_iconPath = path;
    placeIcon();
    if (path.isEmpty()) {
        m_icon->hide();
        return;
    }
    m_icon->setStyleSheet(IconSheet.arg(path));
    m_icon->show();
}

void KyCourseLineEditIcon::setReadOnlyMode(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly)
        setReadOnly(true);
}

void KyCourseLineEditIcon::setIconVisible(bool visible)
{
    m_icon->setVisible(visible);
}

void KyCourseLineEditIcon::slotIconClicked()
{
    if (m_readOnly)
        return;
    clear();
    m_icon->hide();
}

void KyCourseLineEditIcon::slotTextChanged(QString str)
{
    m_icon->setVisible(!str.isEmpty());
    setStyleSheet(KyScaling::scaleStyleSheet(sheet(str.isEmpty() ? Theme::Color::TextDim : Theme::Color::Text)));
}

void KyCourseLineEditIcon::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    Q_EMIT signalClicked();
}

void KyCourseLineEditIcon::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeIcon();
}

void KyCourseLineEditIcon::placeIcon()
{
    if (m_iconPath.isEmpty())
        return;
    const double scale = appScale();
    const QSize picture = QPixmap(m_iconPath).size();
    const int w = int(picture.width() * scale);
    const int h = int(picture.height() * scale);
    m_icon->setFixedSize(w, h);
    m_icon->move(width() - w - int(20 * scale), (height() - h) / 2);
    setTextMargins(int(20 * scale), 0, w + int(40 * scale), 0);
}
