#include "Component/KyCourseLEComboBox.h"

#include "theme/KyTheme.h"

#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

KyCourseLEComboBox::KyCourseLEComboBox(QWidget *parent, int) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setReadOnly(true);
    setTextMargins(20, 0, 20, 0);
    setStyleSheet(Theme::sheet(u"QLineEdit{background: @Field;border-radius: 4px;font-size: 20px;"
                               "font-weight: 400;color: @Text;border: 0px;"
                               "outline:none;}"));
    m_arrow = new QPushButton(this);
    m_arrow->setFocusPolicy(Qt::NoFocus);
    connect(m_arrow, &QPushButton::pressed, this, &KyCourseLEComboBox::slotClicked);
}

void KyCourseLEComboBox::setBoxSize(int w, int h)
{
    setFixedSize(w, h);
    placeArrow(m_upIcon);
}

void KyCourseLEComboBox::setUpIcon(const QString &path)
{
    m_upIcon = path;
    placeArrow(path);
    refreshArrow();
}

void KyCourseLEComboBox::setDownIcon(const QString &path)
{
    m_downIcon = path;
    placeArrow(path);
    refreshArrow();
}

void KyCourseLEComboBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    Q_EMIT signalClicked();
    // A press on the field always opens; only the arrow itself toggles.
    m_open = false;
    m_arrow->click();
}

// The screen's scaling resizes the box after its owner set it up: the arrow follows its edge.
void KyCourseLEComboBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeArrow(m_upIcon);
}

void KyCourseLEComboBox::slotClicked()
{
    m_open = !m_open;
    refreshArrow();
    Q_EMIT signalTriggered(m_open);
}

void KyCourseLEComboBox::slotSetIconReset()
{
    m_open = false;
    refreshArrow();
}

void KyCourseLEComboBox::placeArrow(const QString &path)
{
    if (path.isEmpty())
        return;
    const QSize picture = QPixmap(path).size();
    m_arrow->setGeometry(
        width() - picture.width() - 20, (height() - picture.height()) / 2, picture.width(), picture.height());
}

void KyCourseLEComboBox::refreshArrow()
{
    m_arrow->setStyleSheet(QStringLiteral("QPushButton{image:url(%1);border: 0px;background:transparent;outline:none;}")
                               .arg(m_open ? m_upIcon : m_downIcon));
}
