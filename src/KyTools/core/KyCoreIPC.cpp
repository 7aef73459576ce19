/*
 * The front object for the user interface: KyCoreHttp emits its change signals on this instance,
 * and calls made here are passed to KyCoreHttp or the controller. It keeps little state itself,
 * namely the last page and three AI flags. It also builds the folder name for a recording and
 * converts the keying background alpha between 0 to 255 and a fraction.
 */
#include "core/KyCoreIPC.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreMqtt.h"
#include "link/KyController.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace KyCoreIPCDef;

struct KyCoreIPC::Private
{
    PageType lastPageType = Page_Home;
    // The three flags count as true until an update says otherwise.
    bool aiStateEnable = true;
    bool aiVideoEnable = true;
    bool aiVideoAvailable = true;
};

KyCoreIPC *KyCoreIPC::instance()
{
    static KyCoreIPC *const facade = [] {
        auto *ipc = new KyCoreIPC;
        // Creates KyCoreMqtt together with the facade. Its constructor must not call
        // KyCoreIPC::instance(), because this static is still being initialised at that point.
        KyCoreMqtt::instance();
        return ipc;
    }();
    return facade;
}

KyCoreIPC::KyCoreIPC() : d(std::make_unique<Private>())
{
    // Queued connections look argument types up by name, so each text has to match the way the
    // type is written in the signal declarations.
    qRegisterMetaType<PageType>("PageType");
    qRegisterMetaType<KyCoreIPCDef::Param>("KyCoreIPCDef::Param");
    qRegisterMetaType<KyCoreIPCDef::SourceType>("KyCoreIPCDef::SourceType");
    qRegisterMetaType<KyCoreIPCDef::SourceState>("KyCoreIPCDef::SourceState");
    qRegisterMetaType<KyCoreIPCDef::AIType>("KyCoreIPCDef::AIType");
    qRegisterMetaType<KyCoreIPCDef::DiskState>("KyCoreIPCDef::DiskState");
    qRegisterMetaType<KyCoreIPCDef::H323Event>("KyCoreIPCDef::H323Event");
    qRegisterMetaType<KyCoreIPCDef::MixItem>("KyCoreIPCDef::MixItem");
    qRegisterMetaType<KyCoreIPCDef::SourceDeviceInfo>("KyCoreIPCDef::SourceDeviceInfo");
}

// Defined here because unique_ptr needs the complete Private type to delete it.
KyCoreIPC::~KyCoreIPC() = default;

void KyCoreIPC::changeParamTab(int index)
{
    KyController::instance()->sendMqtt(KyController::T_Manager,
        {{QStringLiteral("type"), QStringLiteral("status")}, {QStringLiteral("cmd"), QStringLiteral("set_tab")},
            {QStringLiteral("data"),
                QJsonObject{{QStringLiteral("index"), index},
                    {QStringLiteral("app"), qApp->property("appgui_id").toString()}}}});
}

void KyCoreIPC::setLastPageType(const PageType &page)
{
    d->lastPageType = page;
}

PageType KyCoreIPC::lastPageType() const
{
    return d->lastPageType;
}

void KyCoreIPC::resetPageState()
{
    d->lastPageType = Page_Home;
    KyCoreHttp::instance()->resetPageState();
}

// Like the two methods below, sends all three flags together, even when the value has not changed.
void KyCoreIPC::updateAIEnable(bool enable)
{
    d->aiStateEnable = enable;
    emit sgnlAIStateChanged(d->aiStateEnable, d->aiVideoEnable, d->aiVideoAvailable);
}

void KyCoreIPC::updateAIVideoEnable(bool enable)
{
    d->aiVideoEnable = enable;
    emit sgnlAIStateChanged(d->aiStateEnable, d->aiVideoEnable, d->aiVideoAvailable);
}

void KyCoreIPC::updateAIVideoAvailable(bool available)
{
    d->aiVideoAvailable = available;
    emit sgnlAIStateChanged(d->aiStateEnable, d->aiVideoEnable, d->aiVideoAvailable);
}

namespace {

// Names from the cloud become one folder name: no separators, no control characters.
QString folderPart(const QString &text)
{
    QString out = text;
    // Characters are replaced one for one, so "A/B\C" becomes "A_B_C" and the length stays the
    // same.
    for (QChar &c : out) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return out;
}

} // namespace

// The course name is used only when there is no live name, and only then can the teacher replace a
// missing user. With course "Math", teacher "T1" and stamp "S" the result is "Math_T1_S"; with
// live name "Talk" and no user it is "Talk_S". If all names are empty, the stamp stands alone.
QString KyCoreIPC::recordDirName(const QString &liveName, const QString &courseName, const QString &teacher,
    const QString &userName, const QString &stamp)
{
    QString title = liveName;
    QString user = userName;
    if (title.isEmpty()) {
        title = courseName;
        if (user.isEmpty())
            user = teacher;
    }
    // Concatenated, never chained arg(): a "%2" in a name must stay text.
    QString result;
    if (!title.isEmpty())
        result += folderPart(title) + QLatin1Char('_');
    if (!user.isEmpty())
        result += folderPart(user) + QLatin1Char('_');
    // The stamp is not passed through folderPart(), so the caller must supply one that already
    // suits a folder name.
    return result + stamp;
}

QString KyCoreIPC::recordDirName(const QJsonObject &info) const
{
    KyController *controller = KyController::instance();
    // A name kept from before a logout must not mark new recordings.
    const QString user = controller->isLogin() ? controller->loginUserName() : QString();
    const QString result = recordDirName(info.value(QStringLiteral("liveName")).toString(),
        info.value(QStringLiteral("courseName")).toString(), info.value(QStringLiteral("teacher")).toString(), user,
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    qDebug() << "KyCoreIPC::recordDirName" << result;
    return result;
}

const int &KyCoreIPC::coreMqtt() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const int never = 0;
    return never;
}

void KyCoreIPC::setSourceList(const QList<SourceRect> &) { }

int KyCoreIPC::mattingBackgroundAlpha() const
{
    // Adding 0.5 before the cut to int rounds to the nearest step: 0.5 gives 127.5, then 128.
    return int(KyCoreHttp::instance()->mattingBackgroundAlpha() * 255 + 0.5);
}

void KyCoreIPC::setMattingBackgroundAlpha(bool enable, int alpha)
{
    // Dividing by 255 as an integer would turn every alpha below 255 into 0.
    KyCoreHttp::instance()->setMattingBackgroundAlpha(enable, alpha / 255.0);
}

void KyCoreIPC::enablePOE(const int &mask)
{
    KyCoreHttp::instance()->enablePOE(mask, true);
}
