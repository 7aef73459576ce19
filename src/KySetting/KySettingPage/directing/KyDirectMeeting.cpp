/*
 * Shows a table with one row for silence and one for each microphone, and maps each to a camera
 * channel and a preset. initUi builds the rows once and keeps their widgets in m_rows by row
 * number; initData later fills them from KyCoreIPC. A user's change runs updateIndex, which sends
 * that single row as built by entry. Refills from code block the widgets' signals, because
 * otherwise loading the table would send it straight back.
 */
#include "directing/KyDirectMeeting.h"

#include "core/KyCoreIPC.h"
#include "directing/KyDirectSheet.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"
#include "video/KyThinScroll.h"

#include <QComboBox>
#include <QJsonArray>
#include <QScrollArea>
#include <QSignalBlocker>

namespace {
// Used for the header and for every row, so the cells stay under their headings. The parts add up
// to 89, which gives each of the two combo box columns about a third of the width.
constexpr int columnStretch[] = {14, 30, 30, 15};

void addCentred(QHBoxLayout *row, QWidget *w, int column)
{
    row->addWidget(w, columnStretch[column], Qt::AlignCenter);
}
} // namespace

KyDirectMeeting::KyDirectMeeting(QWidget *parent) : QWidget(parent)
{
    initUi();
    connect(KyController::instance(), &KyController::sgnlChannelNameChanged, this, &KyDirectMeeting::updateChannelName);
}

void KyDirectMeeting::initUi()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyDirectMeeting"));
    QWidget *back = nullptr, *box = nullptr, *header = nullptr, *allBox = nullptr;
    QLabel *unused = nullptr;
    QScrollArea *scroll = nullptr;
    make(scroll, "scrollArea");
    make(m_rowsHost, "scrollAreaWidgetContents");
    Column{Margins{0},
        Layout::widget(back, "wdBack", Theme::None,
            Column{Margins{0, 20, 0, 20},
                Aligned{fixed(Layout::widget(box, "widget", Theme::None,
                                  Column{fixedHeight(Layout::widget(header, "wdHeader", Theme::None, Row{}), 60),
                                      Stretched{scroll, 1},
                                      Row{Stretch{},
                                          fixed(button(m_save, "pbSave", tr("保存"), Theme::BlueButton), 160, 60)}}),
                            900, 760),
                    Qt::AlignHCenter | Qt::AlignTop}})}
        .attachTo(this);
    // Relies on the empty Row{} above having given wdHeader a horizontal layout.
    auto *headerRow = static_cast<QHBoxLayout *>(header->layout());
    addCentred(headerRow, Layout::label(unused, "label", Theme::None, tr("麦克风")), 0);
    addCentred(headerRow, Layout::label(unused, "label_2", Theme::None, tr("视频画面")), 1);
    addCentred(headerRow, Layout::label(unused, "label_3", Theme::None, tr("预置位")), 2);
    addCentred(headerRow,
        Layout::widget(allBox, "widget_2", Theme::None,
            Row{Spacing{10}, Layout::label(unused, "lbAllTip", Theme::None, tr("是否开启")),
                fixed(button(m_all, "pbAll", QString(), Theme::None), 50, 30)}),
        3);
    m_all->setCheckable(true);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    KyThinScroll::apply(scroll);
    // Only stored here; showEvent applies the sheets. They select by object name, so the names
    // given to the widgets in this method are part of the styling.
    m_sheets = {{header,
                    Theme::sheet(u"#wdHeader{background:@Field;border-top-left-radius:8px;"
                                 "border-top-right-radius:8px;}#wdHeader QLabel{font-size:18px;}")},
        {scroll, Theme::sheet(u"#scrollArea,#scrollAreaWidgetContents{background:@MeetingRow;}")},
        // The rows' looks are rules of the panel's sheet, not a sheet on each of the 41 rows.
        {box,
            KyDirectSheet::meeting()
                + Theme::sheet(
                    u"#scrollAreaWidgetContents > #widget{border:none;border-bottom: 1px solid @MeetingRowLine;"
                    "background: @MeetingRow;}"
                    "#scrollAreaWidgetContents > #widget > QLabel{font-size: 16px;}")}};

    auto *rows = new QVBoxLayout(m_rowsHost);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int r = 0; r < rowCount; ++r) {
        RowRecord rec;
        rec.valid = true;
        rec.widget = new QWidget;
        // All rows share this name so that one child rule, #scrollAreaWidgetContents > #widget,
        // styles them. The surrounding box is also called widget but is not a child of that host,
        // so the rule passes it by.
        rec.widget->setObjectName(QStringLiteral("widget"));
        rec.widget->setFixedHeight(54);
        auto *line = new QHBoxLayout(rec.widget);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        auto *text = new QLabel(r == 0 ? tr("No one speaks") : QStringLiteral("ID%1").arg(r));
        rec.camera = new QComboBox;
        rec.camera->setObjectName(QStringLiteral("camera%1").arg(r));
        rec.camera->setFixedSize(207, 34);
        rec.preset = new QComboBox;
        rec.preset->setObjectName(QStringLiteral("preset%1").arg(r));
        rec.preset->setFixedSize(207, 34);
        // Index and data are kept in step: index 0 carries -1 and index p carries preset p.
        // initData depends on this when it uses a preset number as an index. The items are added
        // before the signals are connected, so filling the box sends nothing.
        rec.preset->addItem(tr("Direct switch"), -1);
        for (int p = 1; p <= presetCount; ++p)
            rec.preset->addItem(QStringLiteral("%1%2").arg(tr("Position")).arg(p), p);
        rec.onOff = new QPushButton;
        rec.onOff->setObjectName(QStringLiteral("switch%1").arg(r));
        rec.onOff->setCheckable(true);
        rec.onOff->setFixedSize(50, 30);
        KySettingForms::preparePopup(rec.camera);
        KySettingForms::preparePopup(rec.preset);
        addCentred(line, text, 0);
        addCentred(line, rec.camera, 1);
        addCentred(line, rec.preset, 2);
        addCentred(line, rec.onOff, 3);
        rows->addWidget(rec.widget);
        // The camera box is still empty at this point; updateChannelName gives it its six
        // channels.
        connect(rec.camera, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, r] { updateIndex(r); });
        connect(rec.preset, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, r] { updateIndex(r); });
        // Listens to clicked rather than toggled, so setChecked from code sends nothing. The
        // record is captured by value because the local one ends with this pass of the loop; the
        // copy points to the same widgets.
        connect(rec.onOff, &QPushButton::clicked, this, [this, r, rec](bool checked) {
            rec.camera->setEnabled(checked);
            rec.preset->setEnabled(checked);
            updateIndex(r);
        });
        m_rows.insert(r, rec);
    }
    rows->addStretch();
    scroll->setWidget(m_rowsHost);
    // Finds pbAll and pbSave by object name, so it has to come after the layout is attached to
    // this widget.
    QMetaObject::connectSlotsByName(this);
    m_all->hide();
    m_save->hide();
}

void KyDirectMeeting::showEvent(QShowEvent *event)
{
    // A sheet restyles every row and each of its 82 boxes; set at start-up it would cost the
    // page's build most of its time, so the panel takes its looks when it is first shown.
    for (const auto &[widget, sheet] : std::as_const(m_sheets))
        KySettingForms::setLateStyleSheet(widget, sheet);
    // Emptied so that later shows do not restyle the whole table again.
    m_sheets.clear();
    QWidget::showEvent(event);
}

// Row numbers are one above the index that is sent, so row 0, silence, becomes -1 and row 1
// becomes 0. Row 3 switched on with camera 2 and position 4 gives index 2, camno 2, campos 4.
// Switched off, camno becomes -1 while the preset is still sent. The row must exist, since the
// widgets are used without a check.
QJsonObject KyDirectMeeting::entry(int row) const
{
    const RowRecord rec = m_rows.value(row);
    return {{QStringLiteral("index"), row - 1},
        {QStringLiteral("camno"), rec.onOff->isChecked() ? rec.camera->currentData().toInt() : -1},
        {QStringLiteral("campos"), rec.preset->currentData().toInt()}};
}

void KyDirectMeeting::updateIndex(int row)
{
    // An unknown row such as 41 yields a default record with valid false; without this test entry
    // would follow null pointers.
    if (!m_rows.value(row).valid)
        return;
    qDebug() << "KyDirectMeeting::updateIndex" << row;
    KyCoreIPC::instance()->setVoiceSwitch(entry(row));
}

void KyDirectMeeting::initData()
{
    qDebug() << "KyDirectMeeting::initData";
    // Has to come first: the camera boxes need their items before an index can be selected in
    // them.
    updateChannelName();
    const QJsonArray table = KyCoreIPC::instance()->voiceSwitchList();
    for (int i = 0; i < rowCount; ++i) {
        const RowRecord rec = m_rows.value(i);
        // Entries are matched by position, not by their index field. Past the end of a shorter
        // list this is an empty object, so both values fall back to -1 and the row shows as off
        // with "Direct switch".
        const QJsonObject e = table.at(i).toObject();
        const int camno = e.value(QStringLiteral("camno")).toInt(-1);
        const int campos = e.value(QStringLiteral("campos")).toInt(-1);
        // The blockers last until the end of this pass and keep the index changes below from
        // calling updateIndex.
        const QSignalBlocker b1(rec.camera), b2(rec.preset), b3(rec.onOff);
        const bool on = camno != -1;
        rec.onOff->setChecked(on);
        rec.camera->setEnabled(on);
        rec.preset->setEnabled(on);
        // Channels 0 to 5 were added in order, so the channel number is also the box index.
        rec.camera->setCurrentIndex(on ? camno : 0);
        rec.preset->setCurrentIndex(campos == -1 ? 0 : campos);
    }
}

void KyDirectMeeting::updateChannelName()
{
    const SourceNameTable names = KyController::instance()->channelNames();
    for (const RowRecord &rec : std::as_const(m_rows)) {
        if (!rec.valid)
            continue;
        // Without this, clear and the first addItem would each change the index and send the row
        // with a passing value.
        const QSignalBlocker blocker(rec.camera);
        // Keeping the index keeps the channel, since the order of the items never changes. A box
        // not filled before gives -1 and stays without a selection until initData sets one.
        const int current = rec.camera->currentIndex();
        rec.camera->clear();
        for (int ch = 0; ch < 6; ++ch)
            rec.camera->addItem(names.value(KyCoreIPCDef::SourceType(ch)), ch);
        rec.camera->setCurrentIndex(current);
    }
}

// setChecked does not emit clicked, so this slot changes the rows on screen without sending them
// one by one.
void KyDirectMeeting::on_pbAll_clicked(bool checked)
{
    for (const RowRecord &rec : std::as_const(m_rows)) {
        rec.onOff->setChecked(checked);
        rec.camera->setEnabled(checked);
        rec.preset->setEnabled(checked);
    }
}

// The list runs from row 0 to row 40, the same order in which initData reads it back by position.
void KyDirectMeeting::on_pbSave_clicked()
{
    QJsonArray list;
    for (int r = 0; r < rowCount; ++r)
        list.append(entry(r));
    KySettingForms::save([list] { KyCoreIPC::instance()->setVoiceSwitchList(list); });
}
