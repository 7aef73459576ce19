/*
 * A plain page with a title bar, a back button and one centred line of detail text. resetData
 * empties the page and counts the entry, and setPageData then fills it, so the reset has to come
 * first.
 */
#include "shell/KyStandInPage.h"

#include "theme/KyLayout.h"

KyStandInPage::KyStandInPage(const QString &objectName, const QString &title, QWidget *parent) : KyPageBase(parent)
{
    using namespace Layout;
    setObjectName(objectName);
    QWidget *back = nullptr, *bar = nullptr;
    QLabel *caption = nullptr;
    QPushButton *home = nullptr;
    Column{widget(back, "standInBack", Theme::None,
               Column{fixedHeight(widget(bar, "standInBar", Theme::None,
                                      Row{Margins{20, 0, 20, 0}, Spacing{20},
                                          fixed(button(home, "backBtn", tr("back"), Theme::GreyButton), 160, 60),
                                          label(caption, "standInTitle", Theme::Title, title), Stretch{}}),
                          100),
                   Stretch{}, label(m_detail, "standInDetail", Theme::Tip, {}, Qt::AlignCenter), Stretch{}})}
        .attachTo(this);
    back->setStyleSheet(QStringLiteral("#standInBack{background:#1A1A1A;}#standInBar{background:#242424;}"));
    // Names come from outside data; as plain text, any markup in them is shown as written and not
    // interpreted.
    m_detail->setTextFormat(Qt::PlainText);
    connect(home, &QPushButton::clicked, this, &KyPageBase::backHome);
}

void KyStandInPage::resetData(bool)
{
    ++m_entries;
    m_data = {};
    m_detail->clear();
}

void KyStandInPage::setPageData(const QJsonObject &data)
{
    m_data = data;
    // The course name wins; the live name stands in when it is missing or empty.
    const QString name = data.value(QLatin1String("courseName")).toString();
    m_detail->setText(name.isEmpty() ? data.value(QLatin1String("liveName")).toString() : name);
}
