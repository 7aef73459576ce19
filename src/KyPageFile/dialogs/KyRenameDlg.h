#pragma once

#include <QDialog>
#include <memory>

struct KyRenameDlgForm;

// Edits the name of one folder and hands back its new full path.
class KyRenameDlg : public QDialog
{
    Q_OBJECT
public:
    explicit KyRenameDlg(QWidget *parent = nullptr);
    ~KyRenameDlg() override;

    void setFilePath(const QString &path);
    // One or more ideographs, ASCII letters, digits or underscores: never a separator or a dot.
    static bool isValidName(const QString &name);

Q_SIGNALS:
    void sigNewName(QString sNamePath);

private:
    void onTextChanged(const QString &text);
    void modify();

    std::unique_ptr<KyRenameDlgForm> ui;
    QString m_parentPath;
};
