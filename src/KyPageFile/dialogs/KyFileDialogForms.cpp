#include "dialogs/KyFileDialogForms.h"
#include "theme/KyTheme.h"

#include "theme/KyLayout.h"

#include <QDialog>
#include <QLineEdit>
#include <QStackedWidget>

namespace {
void frame(QDialog *dialog, const char *name, int width, int height)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(name));
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->setFixedSize(width, height);
}

QPushButton *noFocus(QPushButton *b)
{
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

void KyAskDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    frame(dialog, "KyAskDialog", 505, 327);
    Column{Margins{0},
        Layout::widget(widget, "widget", Theme::DialogPanel,
            Column{Margins{20, 0, 20, 41}, Stretch{},
                wrapped(Layout::label(label, "label", Theme::DialogText, QString(), Qt::AlignCenter)), Stretch{},
                Row{Stretch{}, fixed(noFocus(button(cancelBtn, "cancelBtn", tr("取消"), Theme::GreyButton)), 138, 60),
                    Space{56}, fixed(noFocus(button(deleteBtn, "deleteBtn", tr("删除"), Theme::BlueButton)), 138, 60),
                    Stretch{}}})}
        .attachTo(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void KyFileAskDlgForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    frame(dialog, "KyFileAskDlg", 583, 327);
    Column{Margins{0},
        Layout::widget(widget, "widget", Theme::DialogPanel,
            Column{Margins{20, 0, 20, 40}, Stretch{},
                wrapped(Layout::label(
                    msgLabel, "msgLabel", Theme::DialogText, QStringLiteral("TextLabel"), Qt::AlignCenter)),
                Stretch{},
                Row{Stretch{}, fixed(noFocus(button(cancelBtn, "cancelBtn", tr("取消"), Theme::GreyButton)), 200, 60),
                    Space{20}, fixed(noFocus(button(okBtn, "okBtn", tr("恢复"), Theme::BlueButton)), 200, 60),
                    Stretch{}}})}
        .attachTo(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void KyRenameDlgForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    frame(dialog, "KyRenameDlg", 505, 330);
    lineEdit = new QLineEdit;
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setFixedHeight(60);
    lineEdit->setStyleSheet(
        Theme::sheet(QStringLiteral("background:@Field;border-radius:4px;padding-left:24px;padding-right:25px;"
                                    "font-size: 20px;color: @Text;")));
    auto *clear = make(clearBtn, "clearBtn");
    clear->setFixedSize(24, 60);
    clear->setFocusPolicy(Qt::NoFocus);
    clear->setStyleSheet(QStringLiteral("QPushButton{border:none;icon:url(:/icon/res/btnClose.svg)}"));
    auto *edit
        = Layout::widget(editWgt, "editWgt", Theme::None, Row{Margins{0, 0, 10, 0}, Spacing{4}, lineEdit, clear});
    edit->setFixedHeight(60);
    edit->setAttribute(Qt::WA_StyledBackground);
    edit->setStyleSheet(
        Theme::sheet(QStringLiteral("QWidget#editWgt{border-radius: 4px; background: @Field;border:none}")));
    Column{Margins{0},
        Layout::widget(widget, "widget", Theme::DialogPanel,
            Column{Margins{20, 40, 20, 40}, Spacing{12}, Layout::label(label, "label", Theme::Body, tr("文件夹名")),
                edit, Layout::label(errLabel, "errLabel", Theme::None, QString(), Qt::AlignRight | Qt::AlignVCenter),
                Stretch{},
                Row{Stretch{}, fixed(noFocus(button(cancelBtn, "cancelBtn", tr("取消"), Theme::GreyButton)), 200, 60),
                    Space{20}, fixed(noFocus(button(okBtn, "okBtn", tr("修改"), Theme::BlueButton)), 200, 60),
                    Stretch{}}})}
        .attachTo(dialog);
    errLabel->setStyleSheet(Theme::sheet(QStringLiteral("QLabel{border:none;color: @Error;font-size: 18px;}")));
    QMetaObject::connectSlotsByName(dialog);
}

void KyUploadSelectedDlgForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    frame(dialog, "KyUploadSelectedDlg", 505, 326);
    auto choice = [](QPushButton *&member, const char *name, const QString &text) {
        auto *b = make(member, name);
        b->setText(text);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(200, 100);
        b->setStyleSheet(
            Theme::sheet(QStringLiteral("QPushButton{border:4px solid @ChoiceBorder;border-radius:10px;font-size:20px;"
                                        "font-weight:500;color:@Text;background:transparent;outline:none;}"
                                        "QPushButton:checked{border-color:@Action;}")));
        return b;
    };
    stackedWidget = make(stackedWidget, "stackedWidget");
    stackedWidget->addWidget(Layout::widget(tipWgt, "tipWgt", Theme::None,
        Column{Stretch{},
            fixedHeight(Layout::label(label, "label", Theme::DialogText, tr("是否上传到平台"), Qt::AlignCenter), 40),
            Stretch{}}));
    stackedWidget->addWidget(Layout::widget(selectWgt, "selectWgt", Theme::None,
        Column{Stretch{},
            Row{Margins{25, 0, 25, 0}, choice(platformBtn, "platformBtn", tr("平台")), Stretch{},
                choice(thirdBtn, "thirdBtn", QStringLiteral("FTP"))},
            Stretch{}}));
    Column{Margins{0},
        Layout::widget(backWgt, "backWgt", Theme::DialogPanel,
            Column{Margins{0, 0, 0, 40}, Stretched{stackedWidget, 1},
                Row{Spacing{20}, Stretch{},
                    fixed(noFocus(button(cancelBtn, "cancelBtn", tr("取消"), Theme::GreyButton)), 200, 60),
                    fixed(noFocus(button(okBtn, "okBtn", tr("上传"), Theme::BlueButton)), 200, 60), Stretch{}}})}
        .attachTo(dialog);
    stackedWidget->setCurrentWidget(selectWgt);
}
