/*
 * Builds the audio page from tables: one for the wireless module's inputs and two for the
 * main-board ports, with the module outputs listed inside setupUi(). setupUi() first creates the
 * boxes and port pages, then the stacks, then the input and output panels that take them in, and
 * finally connects the slots by name. The boxes carry their wire keys as dynamic properties,
 * "type" for the module and "name" for ports, which KyAudioSetting2 reads to load and save. Table
 * positions matter, as rows and ports are also picked by index.
 */
#include "audio/KyAudioSetting2Form.h"

#include "audio/KyAudioSetting2Sheet.h"
#include "audio/KyAudioSoundWaveWgt.h"
#include "controls/KyElementSlider.h"
#include "theme/KyLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

using namespace Layout;

// A table line pairs object names with wire keys. A null pair means the row lacks that box: row 0
// is the one with a second source and without echo.
struct ModuleInputRow
{
    const char *row, *ctrl;
    const char *source, *sourceType, *source2, *source2Type;
    const char *echo, *echoType, *amp, *ampType;
};
// Wire keys of the module's parameter object ("type" of each box).
constexpr ModuleInputRow moduleInputRows[] = {
    {"wdInSetYMMic1Mic2", "wdInSetYMMic1Mic2Ctrl", "cbYMMic1", "eMic1", "cbYMMic2", "eMic2", nullptr, nullptr,
        "cbYMMic12Playout", "eMicPlayout"},
    {"wdInSetYMLine1", "wdInSetYMLine1Ctrl", "cbYMLine1", "eLineIn1", nullptr, nullptr, "cbYMLine1Echo",
        "eProcessLineIn1", "cbYMLine1Playout", "ePlayOutLineIn1"},
    {"wdInSetYMLine2", "wdInSetYMLine2Ctrl", "cbYMLine2", "eLineIn2", nullptr, nullptr, "cbYMLine2Echo",
        "eProcessLineIn2", "cbYMLine2Playout", "ePlayOutLineIn2"},
    {"wdInSetYM35", "wdInSetYM35Ctrl", "cbYM35", "e35_LineIn", nullptr, nullptr, "cbYM35Echo", "e35_ProcessLineIn",
        "cbYM35Playout", "e35_LineInPlayOut"},
    {"wdInSetYM65L", "wdInSetYM65LCtrl", "cbYM65L", "e65_LineIn1", nullptr, nullptr, "cbYM65LEcho",
        "e65_ProcessLineIn1", "cbYM65LPlayout", "e65_LineIn1PlayOut"},
    {"wdInSetYM65R", "wdInSetYM65RCtrl", "cbYM65R", "e65_LineIn2", nullptr, nullptr, "cbYM65REcho",
        "e65_ProcessLineIn2", "cbYM65RPlayout", "e65_LineIn2PlayOut"},
    {"wdInSetYMDMIC", "wdInSetYMDMICCtrl", "cbYMDMIC", "eDMIC", nullptr, nullptr, "cbYMDMICEcho", "eProcessDMIC",
        "cbYMDMICPlayout", "eDMICPlayOut"},
    {"wdInSetYMYuanPan", "wdInSetYMYuanPanCtrl", "cbYMYuanPan", "eHostYuanPan", nullptr, nullptr, "cbYMYuanPanEcho",
        "eProcessHostYuanPan_2", "cbYMYuanPanPlayout", "eHostYuanPanPlayOut"},
    {"wdInSetYMWirelessMic", "wdInSetYMWirelessMicCtrl", "cbYMWirelessMic", "eWireless", nullptr, nullptr,
        "cbYMWirelessMicEcho", "eProcessWireless", "cbYMWirelessMicPlayout", "eWirelessPlayOut"},
};

// Port labels are the appliance's own names and read the same in every language, except these.
QString moduleInputText(int row, bool second)
{
    // Indexed by row. Rows 0, 7 and 8 return earlier, but the first entry stays so that the index
    // equals the row number: plain[3] is "3.5MM" for row 3.
    static const char *const plain[] = {"MIC1", "LINE-IN1", "LINE-IN2", "3.5MM", "6.5MM-L", "6.5MM-R", "DMIC"};
    if (row == 0)
        return second ? QStringLiteral("MIC2") : QStringLiteral("MIC1");
    if (row == 7)
        return KyAudioSetting2Form::tr("无线圆盘麦");
    if (row == 8)
        return KyAudioSetting2Form::tr("无线麦克风");
    return QLatin1String(plain[row]);
}

// page is 0 for Tolmera, 1 for Varosek and 2 for Dabrune, the index into the page arrays of
// setupUi(). A null text on an output asks for the translated speaker label; the inputs all have a
// text.
struct BoardPort
{
    int page;
    const char *object, *text, *name;
};
// Appliance port names ("name" of each box); AI_ inputs, AO_ outputs.
constexpr BoardPort boardInputPorts[] = {
    {0, "cbTInTypeC", "TYPE-C", "AI_TYPEC"},
    {0, "cbTInHDMI", "HDMI-IN1", "AI_HDMI"},
    {0, "cbTIn35Line", "3.5MM/LINE-IN", "AI_LINE0"},
    {0, "cbTInLine", "LINE-IN", "AI_LINE0"},
    {0, "cbTIn35", "3.5MM", "AI_3.5MM"},
    {1, "cbVIn35", "3.5MM", "AI_3.5MM"},
    {1, "cbVInLine1", "LINE-IN1", "AI_LINE0"},
    {1, "cbVInLine2", "LINE-IN2", "AI_LINE1"},
    {1, "cbVInHDMI", "HDMI-IN3", "AI_HDMI"},
    {1, "cbVInTypeC", "TYPE-C/HDMI-IN1/HDMI-IN2", "AI_TYPEC"},
    {2, "cbDInHDMI", "HDMI-IN1", "AI_HDMI"},
};
// The order within a page is the order on screen. Two boxes of page 0 share "AO_LINE0" because
// they are alternatives, and updateDeviceLayout() shows at most one of them.
constexpr BoardPort boardOutputPorts[] = {
    {0, "cbTOutSpeaker", nullptr, "AO_SPEAKER"},
    {0, "cbTOutHDMI1", "HDMI-OUT1", "AO_HDMI0"},
    {0, "cbTOutHDMI2", "HDMI-OUT2", "AO_HDMI1"},
    {0, "cbTOut35Line", "3.5MM/LINE-OUT", "AO_LINE0"},
    {0, "cbTOutLine", "LINE-OUT", "AO_LINE0"},
    {0, "cbTOut35", "3.5MM", "AO_3.5MM"},
    {1, "cbVOutLine1", "LINE-OUT1", "AO_LINE0"},
    {1, "cbVOutLine2", "LINE-OUT2", "AO_LINE1"},
    {1, "cbVOutHDMI1", "HDMI-OUT1", "AO_HDMI0"},
    {1, "cbVOutHDMI2", "HDMI-OUT2", "AO_HDMI1"},
    {2, "cbDOutHDMI1", "HDMI-OUT1", "AO_HDMI0"},
    {2, "cbDOutHDMI2", "HDMI-OUT2", "AO_HDMI1"},
};

// Made without a parent; the layout that takes the box in later gives it one.
QCheckBox *checkBox(const char *objectName, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

QCheckBox *stripSwitch(const char *objectName)
{
    QCheckBox *box = checkBox(objectName, QString());
    box->setAutoExclusive(false);
    return box;
}

QWidget *plain(QWidget *&member, const char *objectName, const Box &inner)
{
    return Layout::widget(member, objectName, Theme::None, inner);
}

QWidget *page_(const char *objectName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(objectName));
    return page;
}

// A page whose boxes stand in a column above a stretch.
void columnPage(QWidget *&member, const char *objectName)
{
    member = page_(objectName);
    auto *column = new QVBoxLayout(member);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // The stretch goes in at once, so boxes added later must be inserted before it to stay at the
    // top.
    column->addStretch();
}

QWidget *sectionTitle(QLabel *&member, const char *objectName, const QString &text)
{
    return Layout::label(member, objectName, Theme::None, text);
}

QStackedWidget *stack(QStackedWidget *&member, const char *objectName)
{
    return make(member, objectName);
}

} // namespace

void KyAudioSetting2Form::setupUi(QWidget *page)
{
    using namespace Layout;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("KyAudioSetting2"));

    // ---- wireless module inputs: two columns ----
    auto moduleRow = [this](int i) {
        // Fills moduleInputs[i], whose pointers KyAudioSetting2 uses for loading, saving and the
        // click rules. An index is to be used once, as a second call would replace them.
        const ModuleInputRow &r = moduleInputRows[i];
        KyAudioModuleInput &in = moduleInputs[size_t(i)];
        in.source = checkBox(r.source, moduleInputText(i, false));
        in.source->setProperty("type", QLatin1String(r.sourceType));
        // Without a second source in.source2 is left alone; KyAudioSetting2 tests it for null.
        if (r.source2) {
            in.source2 = checkBox(r.source2, moduleInputText(i, true));
            in.source2->setProperty("type", QLatin1String(r.source2Type));
        }
        in.amp = stripSwitch(r.amp);
        in.amp->setProperty("type", QLatin1String(r.ampType));
        Row strip{Margins{16, 8, 16, 8}, Spacing{12}};
        // Row 0 takes the other branch and gets amplification alone, which is why its click rule
        // does not touch echo.
        if (r.echo) {
            in.echo = stripSwitch(r.echo);
            in.echo->setProperty("type", QLatin1String(r.echoType));
            strip = Row{Margins{16, 8, 16, 8}, Spacing{12}, new QLabel(tr("回音消除")), in.echo, Space{24},
                new QLabel(tr("扩音")), in.amp, Stretch{}};
        } else {
            strip = Row{Margins{16, 8, 16, 8}, Spacing{12}, new QLabel(tr("扩音")), in.amp, Stretch{}};
        }
        Row sources{Spacing{24}, in.source};
        if (in.source2)
            sources = Row{Spacing{24}, in.source, in.source2, Stretch{}};
        // Row 8 is the wireless microphone, and its source line also creates the pairing button.
        if (i == 8)
            sources = Row{Spacing{24}, in.source, Stretch{},
                fixed(button(pbWirelessPair, "pbWirelessPair", tr("配对"), Theme::None), 100, 40)};
        // plain() fills in.ctrl through its reference, so it has to run before the next statement
        // puts in.ctrl into the row.
        plain(in.ctrl, r.ctrl, strip)->setProperty("strip", true);
        return plain(in.row, r.row, Column{Spacing{8}, sources, in.ctrl});
    };
    // The split leaves neither column empty in either variant: rows 0 and 8 face 1 and 2, while
    // with audioType 3 rows 3, 6 and 8 face 4, 5 and 7.
    Column moduleLeft{Spacing{16}, moduleRow(0), moduleRow(3), moduleRow(6), moduleRow(8), Stretch{}};
    Column moduleRight{Spacing{16}, moduleRow(1), moduleRow(2), moduleRow(4), moduleRow(5), moduleRow(7), Stretch{}};

    // ---- main-board pages: inputs in a row (the Varosek TYPE-C box on a line of its own) ----
    QWidget **inMembers[3] = {&pageInTolmera, &pageInVarosek, &pageInDabrune};
    const char *inPageNames[3] = {"pageInTolmera", "pageInVarosek", "pageInDabrune"};
    QHBoxLayout *inRows[3] = {};
    for (int i = 0; i < 3; ++i) {
        *inMembers[i] = page_(inPageNames[i]);
        auto *column = new QVBoxLayout(*inMembers[i]);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(16);
        inRows[i] = new QHBoxLayout;
        inRows[i]->setSpacing(24);
        column->addLayout(inRows[i]);
    }
    for (const BoardPort &p : boardInputPorts) {
        QCheckBox *box = checkBox(p.object, QLatin1String(p.text));
        box->setProperty("name", QLatin1String(p.name));
        boardInputs.append(box);
        // The column is the page's own layout, so this box lands below the row of the others.
        // qstrcmp compares the characters, not the pointers.
        if (qstrcmp(p.object, "cbVInTypeC") == 0)
            (*inMembers[p.page])->layout()->addWidget(box);
        else
            inRows[p.page]->addWidget(box);
    }
    // Added after the boxes, so that the stretches end the row and the column and push the boxes
    // left and up.
    for (int i = 0; i < 3; ++i) {
        inRows[i]->addStretch();
        static_cast<QVBoxLayout *>((*inMembers[i])->layout())->addStretch();
    }
    // Positions in boardInputPorts: a line inserted above index 4 would make one or more of these
    // members point at other boxes, and updateDeviceLayout() would show and hide the wrong ones.
    cbTIn35Line = boardInputs[2];
    cbTInLine = boardInputs[3];
    cbTIn35 = boardInputs[4];

    // Outputs in a column, which is also their order in the output test list.
    QWidget **outMembers[3] = {&pageOutTolmera, &pageOutVarosek, &pageOutDabrune};
    const char *outPageNames[3] = {"pageOutTolmera", "pageOutVarosek", "pageOutDabrune"};
    for (int i = 0; i < 3; ++i)
        columnPage(*outMembers[i], outPageNames[i]);
    for (const BoardPort &p : boardOutputPorts) {
        QCheckBox *box = checkBox(p.object, p.text ? QString::fromLatin1(p.text) : tr("内置扬声器"));
        box->setProperty("name", QLatin1String(p.name));
        boardOutputs.append(box);
        // count() - 1 is the place of the stretch: 0 on a new page and 1 after the first box, so
        // the boxes keep the table order.
        static_cast<QVBoxLayout *>((*outMembers[p.page])->layout())
            ->insertWidget((*outMembers[p.page])->layout()->count() - 1, box);
    }
    // Again fixed table positions, 3 to 5. These are the boxes that get the need_add flag for the
    // output test list.
    cbTOut35Line = boardOutputs[3];
    cbTOutLine = boardOutputs[4];
    cbTOut35 = boardOutputs[5];
    QWidget *inPages[3] = {pageInTolmera, pageInVarosek, pageInDabrune};
    QWidget *outPages[3] = {pageOutTolmera, pageOutVarosek, pageOutDabrune};

    // Module outputs: all four also carry the port name "AO_USB" for the output test list.
    struct
    {
        const char *object, *type;
        bool translated;
        const char *text;
    } const moduleOuts[]
        = {{"cbYMOutLine1", "eLineOut1", false, "LINE-OUT1"}, {"cbYMOutLine2", "eLineOut2", false, "LINE-OUT2"},
            {"cbYMOutSpeaker", "eYMAudioLineOut", true, nullptr}, {"cbYMOut35", "e35_LineOut", false, "3.5MM"}};
    for (const auto &o : moduleOuts) {
        QCheckBox *box = checkBox(o.object, o.translated ? tr("内置扬声器") : QString::fromLatin1(o.text));
        box->setProperty("type", QLatin1String(o.type));
        box->setProperty("name", QStringLiteral("AO_USB"));
        moduleOutputs.append(box);
    }
    columnPage(pageOutYM, "pageOutYM");
    columnPage(pageOutYMDabrune, "pageOutYMDabrune");
    for (int i = 0; i < 4; ++i) {
        // Outputs 0 and 1 go to pageOutYM, 2 and 3 to pageOutYMDabrune, and i % 2 puts them at
        // places 0 and 1, before the stretch: output 3 lands second on the second page.
        QWidget *p = i < 2 ? pageOutYM : pageOutYMDabrune;
        static_cast<QVBoxLayout *>(p->layout())->insertWidget(i % 2, moduleOutputs[i]);
    }

    stack(swInSetBoard, "swInSetBoard");
    for (QWidget *p : inPages)
        swInSetBoard->addWidget(p);
    stack(swOutSetYM, "swOutSetYM");
    swOutSetYM->addWidget(pageOutYM);
    swOutSetYM->addWidget(pageOutYMDabrune);
    stack(swOutSetBoard, "swOutSetBoard");
    for (QWidget *p : outPages)
        swOutSetBoard->addWidget(p);
    swOutSetBoard->setCurrentWidget(pageOutVarosek);

    // ---- input panel ----
    QWidget *inPorts = nullptr;
    // These controls are created ahead of the panels because the expressions below read the
    // members, whereas labels and buttons are created in place.
    make(cb35AncLevel, "cb35AncLevel");
    make(soundInSlider, "soundInSlider")->setOrientation(Qt::Horizontal);
    make(soundOutSlider, "soundOutSlider")->setOrientation(Qt::Horizontal);
    make(barDB, "barDB");
    barDB->setOrientation(Qt::Vertical);
    barDB->setTextVisible(false);
    barDB->setMinimumHeight(180);
    make(wdWave, "wdWave");
    wdWave->setMinimumHeight(180);
    make(cbOutCheck, "cbOutCheck");

    // swInSetBoard lies under wdInSetYM in one column, so a device can show module and board
    // inputs together, and hiding one leaves the other in place.
    Layout::widget(wdIn, "wdIn", Theme::None,
        Column{Margins{30, 24, 30, 24}, Spacing{24}, sectionTitle(label_18, "label_18", tr("输入设置")),
            plain(wdInSet, "wdInSet",
                Row{Spacing{24}, Aligned{Layout::label(label, "label", Theme::None, tr("输入源")), Qt::AlignTop},
                    Stretched{plain(inPorts, "wdInPorts",
                                  Column{Spacing{16},
                                      plain(wdInSetYM, "wdInSetYM", Row{Spacing{24}, moduleLeft, moduleRight}),
                                      swInSetBoard}),
                        1}}),
            plain(wd35Denoise, "wd35Denoise",
                Row{Spacing{24}, Layout::label(label_16, "label_16", Theme::None, tr("输入降噪")),
                    fixed(cb35AncLevel, 240, 50), Stretch{}}),
            plain(wdInVolume, "wdInVolume",
                Row{Spacing{16}, Layout::label(label_8, "label_8", Theme::None, tr("输入音量")),
                    fixed(Layout::label(label_14, "label_14", Theme::None), 30, 30), Stretched{soundInSlider, 1},
                    fixedWidth(Layout::label(lbSoundInVol, "lbSoundInVol", Theme::None, QStringLiteral("0%")), 80)}),
            plain(wdInTest, "wdInTest",
                Column{Spacing{12},
                    Row{Spacing{16}, fixed(button(pbTestIn, "pbTestIn", tr("开始检测"), Theme::None), 160, 50),
                        Layout::label(label_12, "label_12", Theme::None, tr("绿色范围内效果最佳")), Stretch{}},
                    Row{Spacing{16}, fixedWidth(barDB, 54), Stretched{wdWave, 1}}}),
            Stretch{}});
    // The label has no text; the style sheet draws the icon in its fixed 30 by 30 area.
    label_14->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/mic.svg);"));
    // Checkable, so clicked carries the new state and on_pbTestIn_clicked(bool) can tell a start
    // from a stop.
    pbTestIn->setCheckable(true);

    // ---- output panel ----
    Layout::widget(outWidget, "outWidget", Theme::None,
        Column{Margins{30, 24, 30, 24}, Spacing{24}, sectionTitle(label_20, "label_20", tr("输出设置")),
            plain(wdOutSet, "wdOutSet",
                Row{Spacing{24}, Aligned{Layout::label(label_2, "label_2", Theme::None, tr("输出源")), Qt::AlignTop},
                    Stretched{swOutSetYM, 1}, Stretched{swOutSetBoard, 2}}),
            plain(wdOutVolume, "wdOutVolume",
                Row{Spacing{16}, Layout::label(label_6, "label_6", Theme::None, tr("输出音量")),
                    fixed(Layout::label(label_13, "label_13", Theme::None), 30, 30), Stretched{soundOutSlider, 1},
                    fixedWidth(Layout::label(lbSoundOutVol, "lbSoundOutVol", Theme::None, QStringLiteral("0%")), 80)}),
            plain(wdOutTest, "wdOutTest",
                Row{Spacing{16}, fixed(button(pbTestOut, "pbTestOut", tr("开始检测"), Theme::None), 160, 50),
                    fixed(cbOutCheck, 300, 50), Stretch{}}),
            Stretch{}});
    label_13->setStyleSheet(QStringLiteral("image: url(:/KySetting/images/speaker.svg);"));
    pbTestOut->setCheckable(true);

    // Equal stretch gives the two panels the same share of the width; the save button has a line
    // of its own below.
    Column{Margins{0},
        Layout::widget(wdBack, "wdBack", Theme::None,
            Column{Margins{20}, Spacing{20}, Row{Spacing{20}, Stretched{wdIn, 1}, Stretched{outWidget, 1}},
                Row{Stretch{}, fixed(button(saveBtn, "saveBtn", tr("保存"), Theme::None), 160, 60)}})}
        .attachTo(page);
    wdBack->setStyleSheet(KyAudioSetting2Sheet::sheet());

    // Comes last because it searches the children of page by object name. "saveBtn", "pbTestIn",
    // "pbTestOut" and "pbWirelessPair" have to keep the names used in the clicked slots of
    // KyAudioSetting2.
    QMetaObject::connectSlotsByName(page);
}
