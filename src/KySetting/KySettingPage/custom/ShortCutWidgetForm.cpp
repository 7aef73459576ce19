#include "custom/ShortCutWidgetForm.h"

#include "forms/KySettingForms.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QLocale>

const std::array<ShortCutWidgetForm::RowEntry, ShortCutWidgetForm::rowCount> &ShortCutWidgetForm::entries()
{
    static const std::array<RowEntry, rowCount> table{{
        {QT_TR_NOOP("开始/停止录制"), "beginRecord", "ctrl+g", "beginWidget", "label", "beginEdit", "beginBtn",
            "beginClearBtn"},
        {QT_TR_NOOP("暂停/恢复录制"), "pauseRecord", "ctrl+f", "pauseWidget", "label_2", "pauseEdit", "pauseBtn",
            "pauseClearBtn"},
        {QT_TR_NOOP("显示/隐藏人像"), "personCut", "ctrl+y", "showWidget", "label_3", "showEdit", "showBtn",
            "showClearBtn"},
        {QT_TR_NOOP("上一页"), "lastPageCut", "ctrl+y", "lastWidget", "label_4", "lastEdit", "lastBtn", "lastClearBtn"},
        {QT_TR_NOOP("下一页"), "nextPageCut", "ctrl+y", "nextWidget", "label_5", "nextEdit", "nextBtn", "nextClearBtn"},
        {QT_TR_NOOP("上一个视频源"), "lastVideoCut", "ctrl+y", "lastVideoWidget", "label_7", "lastVideoEdit",
            "lastVideoBtn", "lastVideoClearBtn"},
        {QT_TR_NOOP("下一个视频源"), "nextVideoCut", "ctrl+y", "nextVideoWidget", "label_8", "nextVideoEdit",
            "nextVideoBtn", "nextVideoClearBtn"},
    }};
    return table;
}

void ShortCutWidgetForm::setupUi(QWidget *page)
{
    using namespace Layout;
    page->setObjectName(QStringLiteral("pageSmartPen"));
    page->setAttribute(Qt::WA_StyledBackground);
    const bool chinese = QLocale().language() == QLocale::Chinese;

    lineEdit = make(lineEdit, "lineEdit");
    lineEdit->setFixedHeight(60);
    Column column{Margins{40, 32, 40, 32}, Spacing{16},
        Layout::Row{Spacing{20}, Layout::label(label_6, "label_6", Theme::None, tr("绿幕IP")), Stretched{lineEdit, 1},
            fixed(button(connectBtn, "connectBtn", tr("连接"), Theme::None), 120, 60)}};
    if (!chinese)
        label_6->setFixedWidth(240);
    QBoxLayout *box = column.attachTo(page);
    QList<QLabel *> captions{label_6};
    for (int i = 0; i < rowCount; ++i) {
        const RowEntry &entry = entries().at(size_t(i));
        ShortCutWidgetForm::Line &row = rows.at(size_t(i));
        row.edit = new QKeySequenceEdit;
        row.edit->setObjectName(QLatin1String(entry.edit));
        row.edit->setFixedSize(460, 60);
        QWidget *container = Layout::widget(row.container, entry.container, Theme::None,
            Layout::Row{Margins{20, 10, 20, 10}, Spacing{20},
                Layout::label(row.label, entry.label, Theme::None, tr(entry.text)), row.edit, Stretch{},
                fixed(button(row.modify, entry.modify, tr("修改"), Theme::None), 120, 60),
                fixed(button(row.clear, entry.clear, tr("清除"), Theme::None), 120, 60)});
        row.container->setAttribute(Qt::WA_StyledBackground);
        row.modify->setCheckable(true);
        if (!chinese)
            row.label->setFixedWidth(240);
        captions << row.label;
        box->addWidget(container);
    }
    // A Chinese caption takes only its text's width: the fields start on one line all the same.
    KySettingForms::alignCaptions(captions);
    box->addStretch(1);
    page->setStyleSheet(Theme::sheet(
        u"#pageSmartPen{background:@Panel;}"
        "QLabel{color:@Text;font-size:18px;}"
        "#beginWidget,#pauseWidget,#showWidget,#lastWidget,#nextWidget,#lastVideoWidget,#nextVideoWidget"
        "{background:@Field;border-radius:4px;}"
        "QPushButton{color:@Text;font-size:18px;border:none;border-radius:4px;background:@ShortcutKey;}"
        "QPushButton:checked{background:@Success;}"
        "#beginClearBtn,#pauseClearBtn,#showClearBtn,#lastClearBtn,#nextClearBtn,#lastVideoClearBtn,"
        "#nextVideoClearBtn{background:@Field;border:1px solid @ShortcutClearRim;}"
        "QLineEdit{color:@Text;font-size:18px;background:@Field;border:none;border-radius:4px;padding-left:16px;}"
        "QKeySequenceEdit QLineEdit{background:@FieldPressed;}"));
    QMetaObject::connectSlotsByName(page);
}
