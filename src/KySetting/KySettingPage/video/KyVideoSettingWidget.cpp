/*
 * Builds the video page, fills it from the device's present state and writes it back on Save.
 * updateChannels is the entry point for loading: it refreshes the source names, gives the cards
 * their indexes, which makes them request their records, and then reads PoE, HDMI and tracker
 * settings. Channel cards send their own changes at once, while PoE, tracker address and HDMI wait
 * for Save. The manager, add and search panels are created once and swapped through present, which
 * handles the mask layer and the position.
 */
#include "video/KyVideoSettingWidget.h"

#include "core/KyCoreIPC.h"
#include "data/KySettingHTTP.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"
#include "video/KyAddDlg.h"
#include "video/KyCameraSearchDlg.h"
#include "video/KyManageCamerasDlg.h"
#include "video/KyVideoChannel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace {
const char *const hdmiSizes[] = {"3840x2160", "2560x1440", "1920x1080"};

// Fills the caller's pointer and also returns it, so a title can be created right inside a Row
// expression.
QLabel *sectionTitle(QLabel *&member, const char *objectName, const QString &text)
{
    Layout::label(member, objectName, Theme::None, text);
    member->setStyleSheet(
        Theme::sheet(u"font-size:24px;border:none;border-left:4px solid @SectionMark;padding-left:12px;"));
    return member;
}
} // namespace

KyVideoSettingWidget::KyVideoSettingWidget(QWidget *parent) : QWidget(parent)
{
    setupUi();
    initUi();
    connect(KyController::instance(), &KyController::sgnlChannelNameChanged, this,
        &KyVideoSettingWidget::updateSourceNames);
}

void KyVideoSettingWidget::setupUi()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyVideoSettingWidget"));
    QLabel *unused = nullptr;
    QPushButton *save = nullptr;
    auto *grid = new QGridLayout;
    grid->setSpacing(30);
    const char *const cardNames[] = {"channel", "channel1", "channel2", "channel3", "channel4", "channel5"};
    for (int i = 0; i < 6; ++i) {
        m_cards[size_t(i)] = new KyVideoChannel;
        m_cards[size_t(i)]->setObjectName(QLatin1String(cardNames[i]));
        // Three cards to a row: index 4 goes to row 1, column 1.
        grid->addWidget(m_cards[size_t(i)], i / 3, i % 3);
    }
    Row poeRow{Spacing{50}};
    for (int i = 0; i < 4; ++i) {
        make(m_poe[size_t(i)], qPrintable(QStringLiteral("poe%1Chb").arg(i + 1)));
        m_poe[size_t(i)]->setText(QStringLiteral("POE %1").arg(i + 1));
    }
    m_poe[0]->setChecked(true);
    KySettingForms::combo(m_source, "cbSource");
    KySettingForms::combo(m_res, "cbRes");
    make(m_url, "urlLe", Theme::TextField);
    static const QRegularExpression ipv4(
        QStringLiteral("^((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$"));
    m_url->setValidator(new QRegularExpressionValidator(ipv4, m_url));
    auto *cards = new QWidget;
    cards->setLayout(grid);
    Column{Margins{30, 30, 30, 20}, Spacing{30},
        Row{sectionTitle(unused, "label_66", tr("视频通道")), Stretch{},
            widening(fixedHeight(button(m_cameraBtn, "cameraBtn", tr("管理摄像头"), Theme::None), 60),
                QLocale().language() == QLocale::Chinese ? 160 : 200)},
        cards,
        Row{Spacing{50}, sectionTitle(m_poeTitle, "nameLb", tr("POE供电")), m_poe[0], m_poe[1], m_poe[2], m_poe[3],
            Stretch{}},
        Layout::widget(m_ipWidget, "IPWidget", Theme::None,
            Row{Spacing{30}, sectionTitle(unused, "label_68", tr("跟踪机IP")), fixed(m_url, 300, 60), Stretch{}}),
        Row{Spacing{30}, sectionTitle(unused, "label", tr("HDMI-OUT1输出")),
            Layout::label(unused, "label_3", Theme::None, tr("视频源")), fixed(m_source, 300, 60),
            Layout::label(unused, "label_2", Theme::None, tr("分辨率")), fixed(m_res, 240, 60), Stretch{}},
        Row{Stretch{}, fixed(button(save, "saveBtn", tr("保存"), Theme::None), 160, 60)}}
        .attachTo(this);
    QMetaObject::connectSlotsByName(this);
}

void KyVideoSettingWidget::initUi()
{
    // The size serves as both caption and item data; updateChannels finds an item by that data and
    // Save sends it.
    for (const char *size : hdmiSizes)
        m_res->addItem(QLatin1String(size), QLatin1String(size));
    m_res->addItem(tr("Auto"), QStringLiteral("auto"));
    // Positions 0 to 5 must match the source index, because updateSourceNames addresses the items
    // by position. Their captions start empty and are filled there; the composite entry therefore
    // comes after them.
    for (int i = 0; i < 6; ++i)
        m_source->addItem(QString(), QStringLiteral("view%1").arg(i));
    m_source->addItem(tr("Composite frames"), QStringLiteral("viewpvs"));

    // The panels are children of the main window, not of this page, so present can centre them in
    // the main window's coordinates.
    QWidget *main = KyController::instance()->mainWidget();
    m_add = new KyAddDlg(main);
    m_manager = new KyManageCamerasDlg(main);
    m_search = new KyCameraSearchDlg(main);
    for (QWidget *panel :
        {static_cast<QWidget *>(m_add), static_cast<QWidget *>(m_manager), static_cast<QWidget *>(m_search)})
        panel->hide();
    // After an add the user returns to the manager, whose table is refreshed on opening. The mask
    // has to be closed first because on_cameraBtn_clicked puts up a new one.
    connect(m_add, &KyAddDlg::sigAddComplete, this, [this] {
        qDebug() << "KyVideoSettingWidget::initUi";
        KyController::instance()->closeMaskLayer(false);
        on_cameraBtn_clicked();
    });
    connect(m_manager, &KyManageCamerasDlg::sigAddDevice, this, &KyVideoSettingWidget::slotAddDevice);
    connect(m_manager, &KyManageCamerasDlg::sigHide, this, [] { KyController::instance()->closeMaskLayer(false); });
    connect(m_manager, &KyManageCamerasDlg::sigShowCameraSearch, this, &KyVideoSettingWidget::slotShowCameraSearch);
    connect(m_search, &KyCameraSearchDlg::sigHide, this, [this] {
        KyController::instance()->closeMaskLayer(false);
        on_cameraBtn_clicked();
    });
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigShowManageCamera, this,
        &KyVideoSettingWidget::on_cameraBtn_clicked);
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigEditVideoDevice, this,
        &KyVideoSettingWidget::slotEditVideoDevice);
    connect(KyController::instance(), &KyController::sgnlDeviceTypeChanged, this,
        &KyVideoSettingWidget::slotDeviceTypeChanged);
}

void KyVideoSettingWidget::updateChannels()
{
    // Names that arrived before this page existed.
    updateSourceNames();
    for (int i = 0; i < 6; ++i)
        m_cards[size_t(i)]->setChannelIndex(i);
    const SourceNameTable defaults = KyController::instance()->defaultSourceNames();
    for (int i = 0; i < 6; ++i)
        m_cards[size_t(i)]->setOriginalName(defaults.value(KyCoreIPCDef::SourceType(i)));
    // Bit i stands for port i + 1: a mask of 5 checks ports 1 and 3 and clears 2 and 4.
    const int mask = KyCoreIPC::instance()->poeState();
    for (int i = 0; i < 4; ++i)
        m_poe[size_t(i)]->setChecked(mask & (1 << i));
    QString src, size;
    KySettingHTTP::instance()->getHdmiInfo(src, size);
    // findData gives -1 for a value the list does not hold; the combo box then keeps its selection
    // instead of going blank. The source below is treated alike.
    const int res = m_res->findData(size);
    if (res >= 0)
        m_res->setCurrentIndex(res);
    const int source = m_source->findData(src);
    if (source >= 0)
        m_source->setCurrentIndex(source);
    m_url->setText(KySettingHTTP::instance()->tracerUrl());
}

// Builds the mask the way updateChannels reads it, so ports 1 and 3 give 1 + 4 = 5. The tracker
// address goes out only for Device_Varosek and only when the field is not empty. HDMI size and
// source are sent as item data, not as the translated captions.
void KyVideoSettingWidget::on_saveBtn_clicked()
{
    KySettingForms::save([this] {
        int mask = 0;
        for (int i = 0; i < 4; ++i)
            mask |= m_poe[size_t(i)]->isChecked() ? (1 << i) : 0;
        KyCoreIPC::instance()->enablePOE(mask);
        if (KyController::instance()->deviceType() == Device_Varosek && !m_url->text().isEmpty())
            KySettingHTTP::instance()->setTracerUrl({{QStringLiteral("url"), m_url->text().trimmed()}});
        KySettingHTTP::instance()->setHdmiGlobal({{QStringLiteral("hdmisize"), m_res->currentData().toString()},
            {QStringLiteral("hdmisrc"), m_source->currentData().toString()}});
    });
}

void KyVideoSettingWidget::updateSourceNames()
{
    // Removing and reinserting the selected item moves the selection to a neighbour, so the index
    // is remembered here and restored after the loop.
    const int current = m_source->currentIndex();
    const SourceNameTable names = KyController::instance()->channelNames();
    for (int i = 0; i < 6; ++i) {
        const QString name = names.value(KyCoreIPCDef::SourceType(i));
        if (m_source->itemText(i) == name)
            continue;
        // The item data has to survive the rename, since loading and saving identify a source by
        // it and not by its name.
        const QVariant data = m_source->itemData(i);
        m_source->removeItem(i);
        m_source->insertItem(i, name, data);
    }
    m_source->setCurrentIndex(current);
}

void KyVideoSettingWidget::slotDeviceTypeChanged(DeviceType type)
{
    qDebug() << "KyVideoSettingWidget::slotDeviceTypeChanged" << int(type);
    const bool changed = int(type) != m_lastType;
    // Stored before the early return, so a Varosek that follows another type counts as a change
    // again and its tracker address is reloaded.
    m_lastType = int(type);
    if (type != Device_Varosek) {
        m_ipWidget->hide();
        // An appliance joined after a type-2 one powers PoE ports again.
        m_poeTitle->setText(tr("POE供电"));
        for (int i = 0; i < 4; ++i)
            m_poe[size_t(i)]->setText(QStringLiteral("POE %1").arg(i + 1));
        return;
    }
    m_poeTitle->setText(tr("HDBaseT Powered"));
    for (int i = 0; i < 4; ++i)
        m_poe[size_t(i)]->setText(QStringLiteral("HDBaseT%1").arg(i + 1));
    if (changed)
        m_url->setText(KySettingHTTP::instance()->tracerUrl());
    m_ipWidget->show();
}

// Puts the mask up for the panel and centres it by its current size; showing it is left to the
// caller. closeMask is for moving from one panel to another, where the first one's layer must go
// before the next is added.
void KyVideoSettingWidget::present(QWidget *panel, bool closeMask)
{
    if (closeMask)
        KyController::instance()->closeMaskLayer(false);
    KyController::instance()->showMaskLayer({}, panel, false);
    if (QWidget *main = KyController::instance()->mainWidget()) {
        QRect r(QPoint(0, 0), panel->size());
        r.moveCenter(main->rect().center());
        panel->move(r.topLeft());
    }
}

// Also runs as a slot and after the add and search panels finish. Those handlers close the mask
// themselves, hence the false.
void KyVideoSettingWidget::on_cameraBtn_clicked()
{
    present(m_manager, false);
    m_manager->refreshTable();
    m_manager->show();
    m_manager->raise();
}

void KyVideoSettingWidget::slotAddDevice()
{
    present(m_add, true);
    m_add->show();
    m_add->raise();
}

// Uses the same panel as adding; handing it the device is what makes it an edit.
void KyVideoSettingWidget::slotEditVideoDevice(const QJsonObject &device)
{
    present(m_add, true);
    m_add->show();
    m_add->editVideoDevice(device);
    m_add->raise();
}

void KyVideoSettingWidget::slotShowCameraSearch()
{
    present(m_search, true);
    // Calls the refresh button's handler directly, so a search starts on each opening without a
    // click.
    m_search->on_refreshBtn_clicked();
    m_search->show();
    m_search->raise();
}
