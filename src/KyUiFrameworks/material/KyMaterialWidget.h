#pragma once

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

class DateMaterialWidget;
struct KyMaterialWidgetForm;

// Picks one picture among the user's materials (by date, newest first) and the default
// ones; in edit mode the user's materials can be selected together and deleted.
class KyMaterialWidget : public QDialog
{
    Q_OBJECT
public:
    explicit KyMaterialWidget(QWidget *parent = nullptr);
    ~KyMaterialWidget() override;

    void setResource(const QJsonObject &resource);
    DateMaterialWidget *userList() const { return m_user; }
    DateMaterialWidget *defaultList() const { return m_default; }
    QString selectedPath() const { return m_selectedPath; }
    bool isEmptyPageShown() const;

Q_SIGNALS:
    void uploadFile(QString filePath, QString imageBase64);
    void sigDeleteFiles(QStringList filePathList);

public Q_SLOTS:
    void on_cancelBtn_clicked();
    void on_uploadBtn_clicked();
    void slotIsSelected(bool isSelected, QString path, QString image);
    void slotEditBtnClicked();
    void slotEditFinishedBtnClicked();
    void slotDeleteBtnClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitDefaultArea();
    void setLoaclDirData(const QJsonArray &materials);
    void setDefaultData(const QJsonArray &materials);
    // The picture of a material, or nothing when its path leaves the resource folder.
    static QString imagePath(const QJsonObject &material);

    std::unique_ptr<KyMaterialWidgetForm> ui;
    bool m_showDefault = true;
    DateMaterialWidget *m_user = nullptr;
    DateMaterialWidget *m_default = nullptr;
    QJsonObject m_resource;
    QString m_selectedPath;
};
