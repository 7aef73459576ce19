/*
 * Runs the dialog in which one material is picked or several of the user's are deleted.
 * setResource reads the "user" and "default" arrays, resolves each path inside the resource folder
 * and builds one list widget for each array. Selections from both lists arrive in slotIsSelected,
 * which keeps m_selectedPath and the upload button in step; confirming emits uploadFile with that
 * value. Edit mode applies to the user's list, and deletion there removes tiles and reports their
 * paths by signal without touching the files itself.
 */
#include "material/KyMaterialWidget.h"

#include "KySafePath.h"
#include "controls/KyKinetic.h"
#include "dialogs/KyPageBlockDialog.h"
#include "material/DateMaterialWidget.h"
#include "material/KyMaterialWidgetForm.h"

#include <QApplication>
#include <QDate>
#include <QMultiMap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>

KyMaterialWidget::KyMaterialWidget(QWidget *parent) : QDialog(parent), ui(std::make_unique<KyMaterialWidgetForm>())
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page);
    ui->localScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KyKinetic::enable(ui->localScrollArea);
    // The default area lies inside the user's list and scrolls with it; it is as high as it needs.
    ui->defaultlArea->installEventFilter(this);
    ui->btnEditFinished->hide();
    ui->btnDelete->hide();
    ui->uploadBtn->setEnabled(false);
    connect(ui->btnEdit, &QPushButton::clicked, this, &KyMaterialWidget::slotEditBtnClicked);
    connect(ui->btnEditFinished, &QPushButton::clicked, this, &KyMaterialWidget::slotEditFinishedBtnClicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &KyMaterialWidget::slotDeleteBtnClicked);
    // Connects on_cancelBtn_clicked and on_uploadBtn_clicked through the object names that setupUi
    // gave the buttons. It has to run after setupUi, and renaming a button or its slot loses the
    // connection.
    QMetaObject::connectSlotsByName(this);
}

// Defined here because the header just declares KyMaterialWidgetForm, and unique_ptr needs the
// complete type to delete it.
KyMaterialWidget::~KyMaterialWidget() = default;

bool KyMaterialWidget::isEmptyPageShown() const
{
    return ui->stackedWidget->currentWidget() == ui->page_2;
}

// The folder comes from an application property and the relative part from the material's "path".
// An empty result tells the callers to skip the material.
QString KyMaterialWidget::imagePath(const QJsonObject &material)
{
    const QString folder = qApp->property("p_path_resource").toString();
    const auto path = KySafePath::inside(folder, material.value(QStringLiteral("path")).toString());
    return path ? *path : QString();
}

void KyMaterialWidget::setResource(const QJsonObject &resource)
{
    m_resource = resource;
    ui->defaultWidget->setVisible(m_showDefault);
    ui->defaultlArea->setVisible(m_showDefault);
    const QJsonArray user = resource.value(QStringLiteral("user")).toArray();
    const QJsonArray defaults = resource.value(QStringLiteral("default")).toArray();
    qDebug() << "KyMaterialWidget::setResource" << resource << user.isEmpty() << defaults.isEmpty();
    // With nothing to show no list is built, so m_user and m_default can be null; the slots that
    // use them test for that.
    if (user.isEmpty() && defaults.isEmpty()) {
        ui->stackedWidget->setCurrentWidget(ui->page_2);
        return;
    }
    ui->stackedWidget->setCurrentWidget(ui->page);
    setLoaclDirData(user);
    // setLoaclDirData has just created m_user, so the connection can't be made earlier; the same
    // holds for m_default below.
    connect(m_user, &DateMaterialWidget::sigIsSelected, this, &KyMaterialWidget::slotIsSelected);
    if (m_showDefault) {
        setDefaultData(defaults);
        connect(m_default, &DateMaterialWidget::sigIsSelected, this, &KyMaterialWidget::slotIsSelected);
    }
}

void KyMaterialWidget::showEvent(QShowEvent *event)
{
    // Centred on its window, as the program's other dialogs: a corner on the page's button put
    // it off centre, and at some sizes partly off the page.
    if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr) {
        QRect frame = geometry();
        frame.moveCenter(window->mapToGlobal(window->rect().center()));
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

bool KyMaterialWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A new width can wrap the tiles into another number of rows, so the height has to be worked
    // out again.
    if (watched == ui->defaultlArea && event->type() == QEvent::Resize)
        fitDefaultArea();
    return QDialog::eventFilter(watched, event);
}

// Gives the default area the full height of its content, so that it doesn't need to scroll by
// itself inside the outer list.
void KyMaterialWidget::fitDefaultArea()
{
    QWidget *content = ui->defaultResWidget;
    const int width = ui->defaultlArea->width();
    const int need = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    // Setting the height causes another resize event, which leads back here through eventFilter;
    // the comparison ends that round once the height fits. A negative value means that the content
    // has no height to offer.
    if (need >= 0 && need != ui->defaultlArea->height())
        ui->defaultlArea->setFixedHeight(need);
}

void KyMaterialWidget::setLoaclDirData(const QJsonArray &materials)
{
    // insertWidget() below belongs to QBoxLayout, so the layout the form put on localWidget must
    // be a box layout.
    auto *layout = qobject_cast<QBoxLayout *>(ui->localWidget->layout());
    QMap<QDate, MaterialPairs> byDate;
    for (const QJsonValue &v : materials) {
        const QJsonObject material = v.toObject();
        const QString image = imagePath(material);
        if (image.isEmpty()) {
            qWarning() << "KyMaterialWidget: material outside the resource folder skipped";
            continue;
        }
        // A missing or unreadable date gives an invalid QDate. Those materials share one group,
        // which sorts before the real dates, so it ends up last in the reversed walk and has an
        // empty title.
        const QDate date = QDate::fromString(material.value(QStringLiteral("date")).toString(), Qt::ISODate);
        // The later element of a date comes first.
        byDate[date].prepend({image, material.value(QStringLiteral("path")).toString()});
    }
    m_user = new DateMaterialWidget(ui->localWidget);
    m_user->setContentsMargins(20, 0, 0, 0);
    const QList<QDate> dates = byDate.keys();
    // QMap keeps its keys ascending, so walking them backwards puts the newest first: 2024-03-01
    // comes before 2024-01-02.
    for (auto it = dates.crbegin(); it != dates.crend(); ++it) {
        const QString title = it->toString(QStringLiteral("yyyy-MM-dd"));
        qDebug() << "Date:" << title << "Files:" << byDate.value(*it);
        m_user->addGroup(title, byDate.value(*it));
    }
    // Above the default materials' header, which the form put in this list.
    layout->insertWidget(0, m_user);
}

// Unlike the user's materials these aren't grouped by date; they keep the order of the array in a
// single group.
void KyMaterialWidget::setDefaultData(const QJsonArray &materials)
{
    auto *layout = new QVBoxLayout(ui->defaultResWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 0, 0);
    MaterialPairs pairs;
    for (const QJsonValue &v : materials) {
        const QJsonObject material = v.toObject();
        const QString image = imagePath(material);
        if (image.isEmpty()) {
            qWarning() << "KyMaterialWidget: material outside the resource folder skipped";
            continue;
        }
        pairs.append({image, material.value(QStringLiteral("path")).toString()});
    }
    m_default = new DateMaterialWidget(ui->defaultResWidget);
    m_default->addGroup(QString(), pairs);
    layout->addWidget(m_default);
    // Adding tiles need not change the area's own size, so no resize event can be relied on for
    // this first fit.
    fitDefaultArea();
}

void KyMaterialWidget::on_cancelBtn_clicked()
{
    reject();
}

void KyMaterialWidget::on_uploadBtn_clicked()
{
    // The button is disabled without a selection, but the slot is public and can be called
    // directly, so it checks again.
    if (isEmptyPageShown() || m_selectedPath.isEmpty())
        return;
    Q_EMIT uploadFile(m_selectedPath, m_selectedPath);
}

void KyMaterialWidget::slotIsSelected(bool isSelected, QString path, QString image)
{
    qDebug() << "KyMaterialWidget::slotIsSelected" << isSelected << path << image;
    ui->uploadBtn->setEnabled(isSelected);
    // sender() tells which list the click came from, so this works as a slot of the two lists. The
    // other one is cleared, which keeps one selection across both.
    DateMaterialWidget *other = sender() == m_user ? m_default : m_user;
    if (other) {
        other->clearSelection();
        other->update();
    }
    // The parameter image carries the material's "path" value, as the tiles send it second. That
    // value, not the full file path, is what uploadFile later passes on.
    m_selectedPath = isSelected ? image : QString();
}

void KyMaterialWidget::slotEditBtnClicked()
{
    ui->btnEdit->hide();
    ui->btnEditFinished->show();
    ui->btnDelete->show();
    if (m_user)
        m_user->setEditMode(true);
    // Entering edit mode has unselected the user's tiles, so the remembered choice goes too.
    m_selectedPath.clear();
    ui->uploadBtn->setEnabled(false);
}

void KyMaterialWidget::slotEditFinishedBtnClicked()
{
    ui->btnEdit->show();
    ui->btnEditFinished->hide();
    ui->btnDelete->hide();
    if (m_user)
        m_user->setEditMode(false);
    m_selectedPath.clear();
    ui->uploadBtn->setEnabled(false);
}

void KyMaterialWidget::slotDeleteBtnClicked()
{
    if (!m_user)
        return;
    // Reads the selection without removing anything, so that cancelling the question leaves the
    // list as it was.
    const QStringList paths = m_user->selectedPaths(false);
    if (paths.isEmpty())
        return;
    KyPageBlockDialog ask(this);
    ask.setText(QObject::tr("Confirm deletion of selected clips?"), QString());
    ask.setButtonText(QObject::tr("cancel"), QObject::tr("confirm"));
    if (ask.exec() != QDialog::Accepted)
        return;
    // Called again for the removal; the paths are already in hand from the first call.
    m_user->selectedPaths(true);
    // The default list counts too: the empty page appears when neither list has a tile left.
    if (m_user->isEmpty() && (!m_default || m_default->isEmpty()))
        ui->stackedWidget->setCurrentWidget(ui->page_2);
    Q_EMIT sigDeleteFiles(paths);
    slotEditFinishedBtnClicked();
}
