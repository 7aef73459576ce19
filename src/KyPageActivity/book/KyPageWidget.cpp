/*
 * Builds a fixed strip of page buttons around a number field, all in the constructor. One table
 * gives the buttons' object names, texts and checkable flags, and a loop turns it into widgets in
 * left-to-right order. The arrow icons and the first checked page are set afterwards by object
 * name, so a renamed table entry must be renamed in those lookups too.
 */
#include "book/KyPageWidget.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QSpinBox>

KyPageWidget::KyPageWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KyPageWidget"));
    setFixedSize(1060, 80);
    // A QWidget subclass paints its style sheet background only with this attribute; the sheet
    // finds the strip by the object name set above.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Theme::sheet(QStringLiteral("#KyPageWidget{background:@Field;}QLabel{color:@Text;font-size:18px;}"
                                              "QPushButton{background:@Panel;color:@Text;font-size:18px;border:none;"
                                              "border-radius:4px;}QPushButton:checked{background:@Action;}"
                                              "QSpinBox{background:@Panel;color:@Text;border:none;}")));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 20, 10);
    row->addWidget(new QLabel(tr("Jump to")));
    m_spinBox = new QSpinBox;
    m_spinBox->setObjectName(QStringLiteral("spinBox"));
    m_spinBox->setFixedSize(63, 36);
    m_spinBox->setRange(1, 999999999);
    m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spinBox->setAlignment(Qt::AlignCenter);
    row->addWidget(m_spinBox);
    row->addWidget(new QLabel(tr("/page11")));
    m_group = new QButtonGroup(this);
    const struct
    {
        const char *name;
        const char *text;
        bool checkable;
    } buttons[] = {{"btnPrePage", "", false}, {"btnFirstPage", "1", true}, {"btnJumpLeft", "..", false},
        {"btnLeft1", "2", true}, {"btnLeft2", "3", true}, {"btnMid", "4", true}, {"btnRigh2", "5", true},
        {"btnRight1", "6", true}, {"btnJumpRigh", "...", true}, {"btnLastPage", "11", false},
        {"btnNextPage", "", false}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.text));
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFixedSize(60, 60);
        button->setCheckable(b.checkable);
        // Only checkable buttons join the group, so the arrows never take part in its
        // one-checked-at-a-time rule.
        if (b.checkable)
            m_group->addButton(button);
        row->addWidget(button);
    }
    // The layout has made the buttons children of this widget, which is why findChild can reach
    // them.
    auto *pre = findChild<QPushButton *>(QStringLiteral("btnPrePage"));
    auto *next = findChild<QPushButton *>(QStringLiteral("btnNextPage"));
    pre->setIcon(QIcon(QStringLiteral(":/KyPageActivity/images/res/leftArrow.svg")));
    next->setIcon(QIcon(QStringLiteral(":/KyPageActivity/images/res/rightArrow.svg")));
    m_group->setExclusive(true);
    findChild<QPushButton *>(QStringLiteral("btnFirstPage"))->setChecked(true);
}
