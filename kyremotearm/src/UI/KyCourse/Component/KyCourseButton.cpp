#include "Component/KyCourseButton.h"

#include "Component/KyCourseImages.h"
#include "theme/KyTheme.h"

namespace {
// What a type does to the enabled state.
enum class Enable { Keep, On, Off };

struct Look
{
    int type;
    Enable enable;
    const char *sheet;
};

const QString Font = QStringLiteral("font-weight: 400;outline:none;");

const Look Looks[] = {
    {1, Enable::Keep,
        "QPushButton{border-image:url(%1);border: 0px;outline:none;}"
        "QPushButton:hover{border-image:url(%2);}"},
    {2, Enable::On, "QPushButton{font-size: 20px;color: @Text;background: @Action;border-radius: 4px;border: 0px;%F}"},
    {3, Enable::Off,
        "QPushButton{font-size: 20px;color: @RemoteTextDim;background: @Field;border-radius: 4px;"
        "border: 0px;%F}"},
    {4, Enable::Keep, "QPushButton{font-size: 20px;color: @Text;background: @Field;border-radius: 4px;border: 0px;%F}"},
    {5, Enable::Keep, "QPushButton{border-image:url(%3);border: 0px;outline:none;}"},
    {6, Enable::On,
        "QPushButton{font-size: 14px;color: @RemoteOutline;border: 1px solid @RemoteOutline;border-radius: 3px;%F}"},
    {7, Enable::Off,
        "QPushButton{font-size: 14px;color: @RemoteDisabled;border: 1px solid @RemoteDisabled;background: "
        "@CourseButtonOff;border-radius: 3px;%F}"},
    {9, Enable::Keep,
        "QPushButton{border-image:url(%4);border: 0px;outline:none;}"
        "QPushButton:hover{border-image:url(%5);}"},
    {10, Enable::Keep, "QPushButton{background: @CourseBackdrop;font-size: 18px;color: @Text;border: 0px;%F}"},
};
} // namespace

KyCourseButton::KyCourseButton(QWidget *parent, int type) : QPushButton(parent)
{
    setFixedSize(100, 27);
    setType(type);
}

void KyCourseButton::setType(int type)
{
    m_type = type;
    for (const Look &look : Looks) {
        if (look.type != type)
            continue;
        QString sheet = Theme::sheet(QString::fromLatin1(look.sheet));
        sheet.replace(QLatin1String("%F"), Font);
        sheet.replace(QLatin1String("%1"), KyCourseImages::Close)
            .replace(QLatin1String("%2"), KyCourseImages::CloseHover)
            .replace(QLatin1String("%3"), KyCourseImages::CloseSmall)
            .replace(QLatin1String("%4"), KyCourseImages::Back)
            .replace(QLatin1String("%5"), KyCourseImages::BackHover);
        setStyleSheet(sheet);
        if (look.enable != Enable::Keep)
            setEnabled(look.enable == Enable::On);
        return;
    }
}

void KyCourseButton::slotEmitClicked()
{
    Q_EMIT clicked(false);
}
