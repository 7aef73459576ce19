#include "video/KyManageCamerasDlg.h"

#include "data/KySettingHTTP.h"
#include "dialogs/KyPageBlockDialog.h"
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"
#include "video/KyThinScroll.h"
#include "video/KyVideoSheet.h"

#include "KyLogMask.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QTableWidget>

namespace {
// The table's columns at design scale; the titles above are laid out from them.
constexpr int ColumnWidths[] = {520, 169, 169};
} // namespace

KyManageCamerasDlg::KyManageCamerasDlg(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    using namespace Layout;
    setObjectName(QStringLiteral("KyManageCamerasDlg"));
    setFixedSize(900, 740);
    QWidget *back = nullptr, *header = nullptr;
    QLabel *unused = nullptr;
    QPushButton *search = nullptr, *cancel = nullptr, *add = nullptr;
    make(m_table, "tableWidget");
    Column{Margins{0},
        Layout::widget(back, "wdBack", Theme::DialogPanel,
            Column{Margins{18, 0, 18, 20}, Spacing{0},
                fixedHeight(
                    Layout::widget(header, "titleStrip", Theme::None,
                        Row{Margins{12, 0, 0, 0}, Layout::label(unused, "label", Theme::Title, tr("管理摄像头"))}),
                    64),
                KyVideoSheet::header("widget",
                    {{"label_3", tr("设备码流地址"), KyVideoSheet::titleWidth(ColumnWidths[0])},
                        {"label_7", tr("启用云台"), KyVideoSheet::titleWidth(ColumnWidths[1])},
                        {"label_9", tr("操作"), KyVideoSheet::titleWidth(ColumnWidths[2])}}),
                Stretched{m_table, 1}, Space{20},
                Row{fixedHeight(button(search, "searchBtn", tr("发现新设备"), Theme::LinkButton), 60), Stretch{},
                    fixed(button(cancel, "cancelBtn", tr("关闭"), Theme::GreyButton), 160, 60), Stretch{},
                    fixedHeight(button(add, "addBtn", tr("新增设备"), Theme::LinkButton), 60)}})}
        .attachTo(this);
    m_titles = {findChild<QLabel *>(QStringLiteral("label_3")), findChild<QLabel *>(QStringLiteral("label_7")),
        findChild<QLabel *>(QStringLiteral("label_9"))};
    // In the strip's order: the first separator follows the first title.
    QList<QLabel *> separators;
    for (QLabel *label : findChild<QWidget *>(QStringLiteral("widget"))->findChildren<QLabel *>()) {
        if (label->property("separator").toBool())
            separators << label;
    }
    for (int i = 0; i < 2 && i < separators.size(); ++i)
        m_separators[i] = separators[i];
    // The two link buttons keep their widths and grow where a language's text is longer.
    search->setMinimumWidth(110);
    add->setMinimumWidth(80);
    initUi();
    QMetaObject::connectSlotsByName(this);
}

void KyManageCamerasDlg::initUi()
{
    KyVideoSheet::prepareTable(m_table, 3);
    // The address takes what the other columns leave, so that the rows end where the header
    // does; the titles follow the columns' widths.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { fitTitles(); });
    // A cell's text starts where its column's title does.
    m_table->setStyleSheet(m_table->styleSheet()
        + QStringLiteral("QTableWidget::item{padding-left:%1px;border:none;}").arg(KyVideoSheet::TitleTextOffset - 3));
    connect(
        KySettingHTTP::instance(), &KySettingHTTP::sigAddVideoDevice, this, &KyManageCamerasDlg::slotAddVideoDevice);
}

void KyManageCamerasDlg::refreshTable()
{
    const double scale = Theme::scale();
    for (int column = 1; column < 3; ++column) {
        const QLabel *title = m_titles[column];
        m_table->setColumnWidth(column, qMax(int(ColumnWidths[column] * scale), title->sizeHint().width() + 1));
    }
    slotVideoDeviceList(KySettingHTTP::instance()->getLocalVideoDeviceList());
    fitTitles();
}

void KyManageCamerasDlg::fitTitles()
{
    // Each title takes its column less the separator after it, so that the separator falls on
    // the column's grid line at every scale.
    for (int column = 0; column < 3; ++column) {
        QLabel *title = m_titles[column];
        const int separator = column < 2 && m_separators[column] ? m_separators[column]->width() : 0;
        title->setFixedWidth(qMax(1, m_table->columnWidth(column) - separator));
    }
}

bool KyManageCamerasDlg::inUse(const QString &uuid)
{
    for (const QJsonObject &record : KySettingHTTP::instance()->videoChanParaList()) {
        if (record.value(QStringLiteral("uuid")).toString() == uuid)
            return true;
    }
    return false;
}

void KyManageCamerasDlg::slotVideoDeviceList(const QJsonObject &list)
{
    for (int row = m_table->rowCount() - 1; row >= 0; --row)
        m_table->removeRow(row);
    for (const QJsonValue &v : list.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject device = v.toObject();
        if (device.value(QStringLiteral("type")).toString().toLower() != QLatin1String("vi"))
            slotAddVideoDevice(device);
    }
}

void KyManageCamerasDlg::slotAddVideoDevice(const QJsonObject &device)
{
    const QString uuid = device.value(QStringLiteral("uuid")).toString();
    const QColor color = Theme::color(inUse(uuid) ? Theme::Color::TextMuted : Theme::Color::Text);
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto *url = new QTableWidgetItem(device.value(QStringLiteral("url")).toString());
    url->setData(uuidRole, uuid);
    auto *ptz = new QTableWidgetItem(device.value(QStringLiteral("camenable")).toBool() ? tr("ture") : tr("false"));
    for (QTableWidgetItem *item : {url, ptz}) {
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setForeground(color);
    }
    m_table->setItem(row, 0, url);
    m_table->setItem(row, 1, ptz);
    QWidget *operations = createOperationWidget(uuid, device);
    m_table->setCellWidget(row, 2, operations);
    // A language's longer words widen the column instead of running to the table's edge. The
    // buttons are measured in the font of their own sheet, which the cell gets when polished.
    operations->ensurePolished();
    for (QPushButton *button : operations->findChildren<QPushButton *>())
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 8);
    operations->layout()->invalidate();
    // The cell lies inside the item's padding, which the column holds beside it.
    const int needed = operations->sizeHint().width() + KyVideoSheet::TitleTextOffset;
    if (needed > m_table->columnWidth(2))
        m_table->setColumnWidth(2, needed);
}

QWidget *KyManageCamerasDlg::createOperationWidget(const QString &uuid, const QJsonObject &device)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    // Edit starts under its column's title (the item's padding puts it there), and Delete
    // keeps a margin before the table's edge.
    row->setContentsMargins(0, 0, KyVideoSheet::TitleTextOffset, 0);
    row->setSpacing(20);
    auto *edit = new QPushButton(tr("Edit"));
    auto *remove = new QPushButton(tr("Delete"));
    for (QPushButton *b : {edit, remove}) {
        b->setStyleSheet(KyVideoSheet::rowButton());
        row->addWidget(b);
    }
    row->addStretch();
    edit->setObjectName(QStringLiteral("editBtn"));
    remove->setObjectName(QStringLiteral("deleteBtn"));
    connect(edit, &QPushButton::clicked, this, [this, uuid, device] { editDevice(uuid, device); });
    connect(remove, &QPushButton::clicked, this, [this, uuid] { askDelete(uuid); });
    // Rows come after the window was scaled to the screen; their buttons follow it from their
    // own design sizes, or their text outgrows the column.
    KyScaling::apply(cell);
    return cell;
}

void KyManageCamerasDlg::editDevice(const QString &uuid, const QJsonObject &device)
{
    if (inUse(uuid)) {
        KyController::instance()->showToast(tr("The device is already in use and cannot be edited"), false);
        return;
    }
    Q_EMIT KySettingHTTP::instance()->sigEditVideoDevice(device);
    Q_EMIT sigHide();
    hide();
}

void KyManageCamerasDlg::askDelete(const QString &uuid)
{
    if (inUse(uuid)) {
        KyController::instance()->showToast(tr("The device is already in use and cannot be delete"), false);
        return;
    }
    KyPageBlockDialog dialog;
    dialog.setText(tr("Whether to remove this device?"), QString());
    dialog.setButtonText(tr("cancel"), tr("OK"));
    if (dialog.exec() == QDialog::Accepted)
        deleteVideoDevice(uuid);
}

void KyManageCamerasDlg::deleteVideoDevice(const QString &uuid)
{
    qDebug() << "KyManageCamerasDlg::deleteVideoDevice" << uuid;
    KySettingHTTP::instance()->deleteVideoDevice({{QStringLiteral("uuid"), uuid}});
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        if (m_table->item(row, 0) && m_table->item(row, 0)->data(uuidRole).toString() == uuid) {
            m_table->removeRow(row);
            break;
        }
    }
    m_table->viewport()->update();
}

void KyManageCamerasDlg::on_addBtn_clicked()
{
    Q_EMIT sigAddDevice();
    hide();
}

void KyManageCamerasDlg::on_cancelBtn_clicked()
{
    Q_EMIT sigHide();
    hide();
}

void KyManageCamerasDlg::on_searchBtn_clicked()
{
    hide();
    Q_EMIT sigShowCameraSearch();
}
