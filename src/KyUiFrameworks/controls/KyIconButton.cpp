/*
 * Fills a button with a picture widget and a caption, in a row or a column chosen by one position
 * value.
 */
#include "controls/KyIconButton.h"
#include "theme/KyTheme.h"

#include <QBoxLayout>
#include <QLabel>

KyIconButton::KyIconButton(QWidget *parent) : QPushButton(parent) { }

// Call it once per button, before using iconWidget or textLabel: both return null until the
// children and layout are made here.
void KyIconButton::setIconPosition(const int &align)
{
    m_icon = new QWidget(this);
    m_icon->setObjectName(QStringLiteral("iconWidget"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("textLabel"));
    m_label->setStyleSheet(Theme::sheet(QStringLiteral("font-size:26px;color:@Text")));
    m_label->setAlignment(Qt::AlignCenter);
    // A value outside the enum acts like Bottom: a column with the caption first.
    const bool horizontal = align == Left || align == Right;
    auto *layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->addStretch(1);
    const bool iconFirst = align == Left || align == Top;
    layout->addWidget(iconFirst ? m_icon : m_label);
    layout->addWidget(iconFirst ? static_cast<QWidget *>(m_label) : m_icon);
    layout->addStretch(1);
}
