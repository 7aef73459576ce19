/*
 * Builds the five cards of the encoder form and puts them on the page it is given. Small local
 * helpers create each control through a reference to its struct member, so the pointer is filled
 * while the nested layout expression is being written. setupUi() then evens out the captions,
 * attaches the cards, sets the page's style sheet and finally connects slots by name. It loads no
 * settings: resolution boxes start empty and spin boxes start at their default value.
 */
#include "record/KyLiveRecordSettingForm.h"

#include "forms/KySettingForms.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QSpinBox>

namespace {
// Key-frame intervals in seconds, kept as text because KyLiveRecordSetting converts between the
// item's text and frames: "0.5" at 30 fps is 15 frames, "2" at 25 fps is 50. An entry that is not
// a plain number would break that conversion.
const QStringList intervals{"0.5", "1", "2", "3", "4", "5", "6"};
const QStringList formats{"MP4", "FLV", "TS"};
const QStringList codecs{"H.264", "H.265"};
const QStringList rates{"30", "25"};
constexpr int fieldWidth = 300;
constexpr int captionWidth = 230;

// Fills the member through the reference and returns the same pointer, so one call can sit inside
// a layout expression. Without items the box stays empty, as with the four resolution lists.
QComboBox *box(QComboBox *&member, const char *name, const QStringList &items = {})
{
    KySettingForms::combo(member, name);
    member->addItems(items);
    member->setFixedSize(fieldWidth, 50);
    return member;
}
QSpinBox *spin(QSpinBox *&member, const char *name)
{
    Layout::make(member, name);
    member->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // A QSpinBox stops at 99 by default and clamps larger values without notice, so the range has
    // to be widened before a bitrate such as 4096 is set.
    member->setRange(0, 999999999);
    // The 70 pixels left out make room for the unit: 230 for the box plus 10 of spacing leaves 60
    // of the 300 for the label.
    member->setFixedSize(fieldWidth - 70, 50);
    return member;
}
// A spin box with its unit label, as wide as a combo box.
QWidget *withUnit(QSpinBox *spinBox, QLabel *&unit, const char *unitName)
{
    using namespace Layout;
    auto *holder = new QWidget;
    holder->setFixedWidth(fieldWidth);
    Row{Margins{0}, Spacing{10}, spinBox, Layout::label(unit, unitName, Theme::None, QStringLiteral("Kbps")), Stretch{}}
        .attachTo(holder);
    return holder;
}
// The shared caption width is only a starting point; alignCaptions() in setupUi() goes over the
// same labels once they all exist.
Layout::Row line(QLabel *&caption, const char *name, const QString &text, QWidget *field)
{
    return KySettingForms::row(caption, name, text, field, captionWidth);
}
QPushButton *helpButton(QPushButton *&member, const char *name)
{
    Layout::make(member, name);
    member->setFixedSize(30, 30);
    member->setIcon(QIcon(QStringLiteral(":/KySetting/images/help.svg")));
    member->setIconSize(QSize(30, 30));
    // The round icon over the card's own colour, without a square of another behind it.
    member->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    return member;
}
// The size and colour are set on the label itself, so the page's own sheet needs no rule for
// titles.
QLabel *title(QLabel *&member, const char *name, const QString &text)
{
    Layout::label(member, name, Theme::None, text);
    member->setStyleSheet(Theme::sheet(u"font-size:22px;font-weight:500;color:@Text;"));
    return member;
}
QWidget *card(const Layout::Column &content)
{
    auto *w = new QWidget;
    // The five cards share this object name on purpose: the single #card rule in the page's sheet
    // styles them all. A lookup by this name cannot tell them apart.
    w->setObjectName(QStringLiteral("card"));
    w->setAttribute(Qt::WA_StyledBackground);
    content.attachTo(w);
    return w;
}
} // namespace

void KyLiveRecordSettingForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("pageALive"));
    // These captions are used on two or more cards, so each is translated once here. The text is
    // fixed when the page is built.
    const QString res = tr("分辨率");
    const QString fps = tr("帧率");
    const QString format = tr("文件格式");
    const QString bitrate = tr("码率");
    const QString codec = tr("编码格式");
    const QString gop = tr("关键帧间隔");

    // The cards' margins and spacing let the page fit a full-HD screen with its own margin below,
    // instead of scrolling by that margin.
    QWidget *composite = card(Column{Margins{30, 16, 30, 16}, Spacing{12},
        Row{Spacing{10}, title(label_17, "label_17", tr("录制设置")), helpButton(helpBtn, "helpBtn"), Stretch{}},
        line(label_10, "label_10", res, box(mainResCmb, "mainResCmb")),
        line(label_11, "label_11", fps, box(MainFpsCmb, "MainFpsCmb", rates)),
        line(label_12, "label_12", format, box(mainAvformatCmb, "mainAvformatCmb", formats)),
        line(label_13, "label_13", bitrate, withUnit(spin(mainBitrateSb, "mainBitrateSb"), label_16, "label_16")),
        line(label_14, "label_14", codec, box(mainEnctypeCmb, "mainEnctypeCmb", codecs)),
        line(label_15, "label_15", gop, box(mainGOPCmb, "mainGOPCmb", intervals)), Stretch{}});

    make(autoBtn, "autoBtn");
    // Being checkable, the button passes its new state to on_autoBtn_clicked(bool), and the
    // :checked rule below swaps the picture to match.
    autoBtn->setCheckable(true);
    autoBtn->setFixedSize(50, 30);
    autoBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;background:transparent;image:url(:/KySetting/images/check-off.svg);}"
                       "QPushButton:checked{image:url(:/KySetting/images/check-on.svg);}"));
    QWidget *resource = card(Column{Margins{30, 16, 30, 16}, Spacing{12},
        Row{Spacing{10}, title(label, "label", tr("资源录制设置")), helpButton(helpBtn1, "helpBtn1"), Stretch{},
            Layout::label(label_26, "label_26", Theme::None, tr("自动编码")), autoBtn},
        line(label_2, "label_2", res, box(resCmb, "resCmb")),
        line(label_5, "label_5", fps, box(fpsCmb, "fpsCmb", rates)),
        line(label_7, "label_7", format, box(avformatCmb, "avformatCmb", formats)),
        line(label_4, "label_4", bitrate, withUnit(spin(bitrateSb, "bitrateSb"), label_3, "label_3")),
        line(label_6, "label_6", codec, box(enctypeCmb, "enctypeCmb", codecs)),
        line(label_8, "label_8", gop, box(GOPCmb, "GOPCmb", intervals)),
        Layout::label(label_9, "label_9", Theme::None, tr("录制参数设置后，应用到所有通道")), Stretch{}});
    label_9->setStyleSheet(Theme::sheet(u"font-size:18px;color:@TextDim;"));

    QWidget *liveMain = card(
        Column{Margins{30, 16, 30, 16}, Spacing{12}, Row{title(label_18, "label_18", tr("平台直播-主码流")), Stretch{}},
            line(label_19, "label_19", res, box(liveResCmb, "liveResCmb")),
            line(label_20, "label_20", gop, box(LiveGOPCmb, "LiveGOPCmb", intervals)),
            line(label_21, "label_21", bitrate, withUnit(spin(liveBitrateSb, "liveBitrateSb"), label_25, "label_25")),
            Stretch{}});
    QWidget *liveSub = card(Column{Margins{30, 16, 30, 16}, Spacing{12},
        Row{title(label_29, "label_29", tr("平台直播-子码流")), Stretch{}},
        line(label_22, "label_22", res, box(subLiveResCmb, "subLiveResCmb")),
        line(label_23, "label_23", gop, box(subLiveGOPCmb, "subLiveGOPCmb", intervals)),
        line(label_24, "label_24", bitrate, withUnit(spin(subLiveBitrateSb, "subLiveBitrateSb"), label_27, "label_27")),
        Stretch{}});
    // Made without box(), but given the same size so that it lines up with the other fields. It
    // has no entries at this point.
    KySettingForms::combo(cbPublicLive, "cbPublicLive");
    cbPublicLive->setFixedSize(fieldWidth, 50);
    QWidget *publicLive
        = card(Column{Margins{30, 16, 30, 16}, Spacing{12}, Row{title(label_28, "label_28", tr("公网直播")), Stretch{}},
            Layout::widget(wdPublicLive, "wdPublicLive", Theme::None,
                Column{Margins{0}, line(label_61, "label_61", tr("公网直播"), cbPublicLive)})});

    // The fields of every panel start on one line, however long a language's longest caption is.
    KySettingForms::alignCaptions({label_10, label_11, label_12, label_13, label_14, label_15, label_2, label_5,
        label_7, label_4, label_6, label_8, label_19, label_20, label_21, label_22, label_23, label_24, label_61});
    // Equal stretch factors keep the two cards of a row the same width. Attaching the column also
    // brings the cards and their controls under the page, which the style sheet and the slot
    // lookup below both depend on.
    Column{Margins{20}, Spacing{20}, Row{Spacing{20}, Stretched{composite, 1}, Stretched{resource, 1}},
        Row{Spacing{20}, Stretched{liveMain, 1}, Stretched{liveSub, 1}},
        Row{Spacing{20}, Stretched{publicLive, 1},
            Aligned{fixed(button(saveBtn, "saveBtn", tr("保存"), Theme::None), 200, 60), Qt::AlignBottom}},
        Stretch{}}
        .attachTo(page);
    page->setStyleSheet(Theme::sheet(
        u"#card{background:@RecordCard;border-radius:4px;}"
        "QSpinBox{background:@Field;border:none;border-radius:4px;color:@Text;font-size:20px;padding-left:16px;}"
        "QSpinBox:disabled,QComboBox:disabled{color:@SpinDisabled;}"));
    // Has to come last: Qt searches the page's descendants by object name and matches them to
    // slots called on_<name>_<signal>. A control not yet under the page, or renamed without its
    // slot, would stay unconnected, for example "saveBtn" and on_saveBtn_clicked().
    QMetaObject::connectSlotsByName(page);
}
