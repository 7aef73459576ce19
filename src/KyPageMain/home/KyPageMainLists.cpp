/*
 * Turns cloud replies into the class lists of the main page, opens the class a user picks and
 * shows the classroom's behaviour figures. A reply enters through onCloudReply, which hands it to
 * the today or the forever handler. Both give each accepted entry an id, keep its raw object in
 * m_infoHash under that id and pass the list view only a short form; openClass and showQRCode
 * later find the raw object by the same id. The call protocol decides which entries and tabs
 * appear, so a change of mode selects a tab and asks for new lists.
 */
#include "KyLogMask.h"
#include "charts/KyAIChartView.h"
#include "controls/KyRefreshButton.h"
#include "core/KyCoreIPC.h"
#include "dialogs/KyPageQRDiaog.h"
#include "home/InfoListView.h"
#include "home/KyPageMain.h"
#include "home/KyPageMainForm.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtDebug>

namespace {
const QString TimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

bool noCallProtocol()
{
    return KyCoreIPC::instance()->currentAcProtocol() == KyCoreIPCDef::Ac_None;
}

QString apiHost()
{
    return qApp->property("api_host").toString();
}

// "isCurrentRoom" comes as a number or as a text holding one.
int numberOf(const QJsonValue &value)
{
    // A text that holds no number gives 0, as does a missing value.
    return value.isString() ? value.toString().toInt() : value.toInt();
}
} // namespace

// Gives the span between two times as text with translated units: 10:00 to 10:45 gives "45 min",
// 10:00 to 11:35 gives "1hour 35min". If either time does not match TimeFormat, the result is
// "--".
QString KyPageMain::formatDuration(const QString &start, const QString &end)
{
    const QDateTime from = QDateTime::fromString(start, TimeFormat);
    const QDateTime to = QDateTime::fromString(end, TimeFormat);
    if (!from.isValid() || !to.isValid())
        return QStringLiteral("--");
    const qint64 s = from.secsTo(to);
    if (s < 60)
        return QStringLiteral("%1 %2").arg(s).arg(tr("sec"));
    // The 'g' format drops trailing zeros, so 2700 s prints as 45 without decimals.
    if (s < 3600)
        return QStringLiteral("%1 %2").arg(QString::number(s / 60.0, 'g', 6), tr("min"));
    return QStringLiteral("%1%2 %3%4").arg(s / 3600).arg(tr("hour")).arg((s % 3600) / 60).arg(tr("min"));
}

void KyPageMain::onCloudReply(const QString &id, const QJsonObject &reply)
{
    if (id != QLatin1String("today_list") && id != QLatin1String("forever_list"))
        return;
    // Class objects carry course passwords: logged masked.
    qDebug().noquote() << "KyPageMain CloudHttpReply: " << id << KyLogMask::text(reply);
    // Any code but 1, a missing one included, leaves the lists on screen as they are.
    if (reply.value(QLatin1String("code")).toInt() != 1)
        return;
    if (id == QLatin1String("forever_list"))
        onForeverList(reply);
    else
        onTodayList(reply);
}

// Builds the ended and the open classes separately, because each has its own type filter, state
// value and place in the list view. Both lists are set even when empty, which clears out what an
// earlier reply showed.
void KyPageMain::onTodayList(const QJsonObject &reply)
{
    qDebug().noquote() << "KyPageMain::onTodayList" << KyLogMask::text(reply);
    if (reply.isEmpty())
        return;
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    int n = 0;
    // The number runs on through both lists and counts accepted entries only: two ended and three
    // open classes become today_1 to today_5. The next reply starts at 1 again and replaces the
    // objects stored under the same ids.
    auto record = [&](QJsonObject object, int state) {
        ++n;
        YYInfo info;
        info.id = QStringLiteral("today_%1").arg(n);
        m_infoHash.insert(info.id, object);
        info.type = YYInfo::InfoType(object.value(QLatin1String("type")).toInt());
        const QString start = object.value(QLatin1String("startTime")).toString();
        info.duration = formatDuration(start, object.value(QLatin1String("endTime")).toString());
        // A start time that cannot be parsed ends up as an empty text here, while the duration
        // shows "--".
        info.startTime = QDateTime::fromString(start, TimeFormat).toString(QStringLiteral("hh:mm"));
        info.name
            = object.value(QLatin1String(info.type == YYInfo::InfoInteract ? "courseName" : "liveName")).toString();
        info.teacher = object.value(QLatin1String("teacher")).toString();
        info.subjectName = object.value(QLatin1String("subjectName")).toString();
        info.courseNumber = object.value(QLatin1String("courseNumber")).toString();
        info.state = state;
        return info;
    };
    QList<YYInfo> ended;
    for (const QJsonValue &v : data.value(QLatin1String("endList")).toArray()) {
        const int type = v.toObject().value(QLatin1String("type")).toInt();
        // Type 3 is listed only while no call protocol is set. Type 4 is accepted here but not
        // among the open classes.
        if (type < 1 || type > 4 || (type == 3 && !noCallProtocol()))
            continue;
        ended << record(v.toObject(), 2);
    }
    m_listView->setTodayList(ended, true);
    QList<YYInfo> open;
    for (const QJsonValue &v : data.value(QLatin1String("noEndList")).toArray()) {
        QJsonObject object = v.toObject();
        const int type = object.value(QLatin1String("type")).toInt();
        if (type < 1 || type > 3)
            continue;
        if (type == 3) {
            if (!noCallProtocol())
                continue;
            // The host must be put in front before record stores the object, since showQRCode
            // reads the link back from m_infoHash.
            object.insert(QStringLiteral("liveLink"), apiHost() + object.value(QLatin1String("liveLink")).toString());
        }
        open << record(object, 1);
    }
    m_listView->setTodayList(open, false);
    // Counts the accepted entries only, so a class skipped by its type is missing from the total
    // too.
    ui->lbCount->setText(QString::number(ended.size() + open.size()));
}

// Works like onTodayList but without a type filter: each entry is listed, and its stored object
// gains the isForever mark and a link that starts with the host. The page that receives the object
// from m_infoHash sees both changes.
void KyPageMain::onForeverList(const QJsonObject &reply)
{
    qDebug().noquote() << "KyPageMain::onForeverList" << KyLogMask::text(reply);
    if (reply.isEmpty())
        return;
    QList<YJInfo> list;
    int n = 0;
    for (const QJsonValue &v : reply.value(QLatin1String("data")).toArray()) {
        QJsonObject object = v.toObject();
        object.insert(QStringLiteral("isForever"), true);
        object.insert(QStringLiteral("liveLink"), apiHost() + object.value(QLatin1String("liveLink")).toString());
        YJInfo info;
        // The prefix keeps these ids apart from the today_ ones, as both kinds share m_infoHash.
        info.id = QStringLiteral("forever_%1").arg(++n);
        m_infoHash.insert(info.id, object);
        info.type = numberOf(object.value(QLatin1String("isCurrentRoom"))) == 1 ? YJInfo::Speaker : YJInfo::Listener;
        info.courseName = object.value(QLatin1String("courseName")).toString();
        info.schoolName = object.value(QLatin1String("schoolName")).toString();
        info.courseNumber = object.value(QLatin1String("courseNumber")).toString();
        list << info;
    }
    m_listView->setForeverList(list);
}

// Selects list mode 0 and moves the coloured underline to wdYU. Setting a style sheet replaces the
// old one whole, so the one for pbYJ repeats its font and padding along with the border.
void KyPageMain::on_pbYU_clicked()
{
    ui->wdYU->setStyleSheet(KyScaling::scaleStyleSheet(
        Theme::sheet(QStringLiteral("#wdYU{border:none;border-bottom:4px solid @Action;}"))));
    // The unselected tab keeps a transparent border of the same 4px, so its text does not jump
    // when the underline moves.
    ui->pbYJ->setStyleSheet(KyScaling::scaleStyleSheet(
        Theme::sheet(QStringLiteral("font-size: 24px;color:@Text;padding:0 20 0 20;background:transparent;border:none;"
                                    "border-bottom:4px solid transparent;"))));
    m_listView->setListMode(0);
}

void KyPageMain::on_pbYJ_clicked()
{
    ui->wdYU->setStyleSheet(
        KyScaling::scaleStyleSheet(QStringLiteral("#wdYU{border:none;border-bottom:4px solid transparent;}")));
    ui->pbYJ->setStyleSheet(KyScaling::scaleStyleSheet(
        Theme::sheet(QStringLiteral("font-size: 24px;color:@Text;padding:0 20 0 20;background:transparent;border:none;"
                                    "border-bottom:4px solid @Action;"))));
    m_listView->setListMode(1);
}

void KyPageMain::on_pbRefresh_clicked()
{
    Q_EMIT sgnlUpdatelist();
    // The animation stops after one second whether or not a reply has come. With the button as
    // context, the call is dropped if the button is destroyed first.
    QTimer::singleShot(1000, ui->pbRefresh, &KyRefreshButton::stopAnimation);
}

// Shows the pbYJ tab only without a call protocol and with Chinese as the application's default
// locale. Either way it selects a tab itself, so a hidden tab never stays the current one; a tab
// the user had picked before is overridden.
void KyPageMain::onCrossModeChanged()
{
    if (noCallProtocol() && QLocale().language() == QLocale::Chinese) {
        ui->pbYJ->show();
        on_pbYJ_clicked();
    } else {
        ui->pbYJ->hide();
        on_pbYU_clicked();
    }
    // The type 3 filter in onTodayList depends on the protocol, so lists built under the old mode
    // no longer fit.
    Q_EMIT sgnlUpdatelist();
}

void KyPageMain::openClass(YYInfo::InfoType type, const QString &id)
{
    // An unknown id yields an empty object, and the page change is still sent with it.
    const QJsonObject object = m_infoHash[id];
    switch (type) {
    case YYInfo::InfoLive:
        Q_EMIT sgnlChangePage(Page_Live, object);
        break;
    case YYInfo::InfoVK:
        Q_EMIT sgnlChangePage(Page_VK, object);
        break;
    case YYInfo::InfoInteract:
        Q_EMIT sgnlChangePage(Page_ActivityConf, object);
        break;
    default:
        break;
    }
}

void KyPageMain::showQRCode(YYInfo::InfoType, const QString &id)
{
    const QJsonObject object = m_infoHash[id];
    // Only a numeric 1 selects the public link; a missing flag falls back to liveLink.
    const QString link = object.value(QLatin1String("livePublicFlag")).toInt() == 1
        ? object.value(QLatin1String("publicLiveLink")).toString()
        : object.value(QLatin1String("liveLink")).toString();
    const QImage image = KyController::makeQRCode(link, QSize(512, 512), Qt::black);
    KyPageQRDiaog dialog(this);
    dialog.setQRCodePixmap(QPixmap::fromImage(image));
    KyController *controller = KyController::instance();
    // The mask has to be up before exec, which blocks until the dialog closes, and is taken down
    // only after that.
    controller->showMaskLayer({}, &dialog, true);
    dialog.exec();
    controller->closeMaskLayer(false);
}

void KyPageMain::onBehaviorUpdate(const QJsonObject &json)
{
    // Rates arrive as text, so "0.85" becomes 0.85, while a missing or numeric value becomes 0.
    // The counts below are read as numbers instead.
    auto rate = [&](const char *key) { return json.value(QLatin1String(key)).toString().toDouble(); };
    ui->wdAIView->appendValues({rate("participation_"), rate("activity_"), rate("headuprate_")});
    auto count = [&](QLabel *label, const QString &what, const char *key) {
        label->setText(
            QStringLiteral("%1: %2%3").arg(what).arg(json.value(QLatin1String(key)).toInt()).arg(tr("person")));
    };
    count(ui->lbPersonCount, tr("person count"), "personcount_");
    count(ui->lbHandRaise, tr("hands up"), "handraise_");
    count(ui->lbStand, tr("stand"), "stand_");
}

// Shows the data page only if all three conditions hold. Otherwise the tip names the first one
// that fails: with analysis on but the video source off, it reports the source and not the missing
// feed.
void KyPageMain::onAIStateChanged(bool enable, bool videoEnable, bool videoAvailable)
{
    if (enable && videoEnable && videoAvailable) {
        ui->stackedWidget->setCurrentWidget(ui->pageData);
        return;
    }
    ui->stackedWidget->setCurrentWidget(ui->pageTip);
    if (!enable)
        ui->lbTip->setText(QObject::tr("Behavioral analysis has been turned off"));
    else if (!videoEnable)
        ui->lbTip->setText(QObject::tr("Video source is not enabled"));
    else
        ui->lbTip->setText(QObject::tr("No video feed"));
}
