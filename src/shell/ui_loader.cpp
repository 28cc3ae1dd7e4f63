#include "ui_loader.h"

#include "image_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUiLoader>

namespace orvanta {

namespace {

// QUiLoader only knows the toolkit's classes: without this, an "ImageView" element would quietly
// become the plain QGraphicsView that the layout declares as its base.
class Loader : public QUiLoader {
public:
    using QUiLoader::QUiLoader;

    QWidget* createWidget(const QString& class_name, QWidget* parent, const QString& name) override
    {
        if (class_name == QLatin1String("ImageView")) {
            auto* view = new ImageView(parent);
            view->setObjectName(name);
            return view;
        }
        return QUiLoader::createWidget(class_name, parent, name);
    }
};

QString compute_base_dir()
{
    // applicationFilePath() already resolves /proc/self/exe on Linux; canonicalPath() also covers
    // platforms where it does not, so a link to the program finds the real installation.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QString dir = exe.canonicalPath();
    if (dir.isEmpty())
        dir = exe.absolutePath();
    return dir;
}

}  // namespace

UiLoadError::UiLoadError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString BASE_DIR()
{
    static const QString dir = compute_base_dir();
    return dir;
}

QString UI_DIR() { return QDir(BASE_DIR()).filePath(QStringLiteral("ui")); }
QString RESOURCES_DIR() { return QDir(BASE_DIR()).filePath(QStringLiteral("resources")); }
QString ICONS_DIR() { return QDir(RESOURCES_DIR()).filePath(QStringLiteral("icons")); }

QWidget* load_ui(const QString& name, QWidget* parent)
{
    return _ui_loader::load_ui_from(UI_DIR(), name, parent);
}

namespace _ui_loader {

QWidget* load_ui_from(const QString& ui_dir, const QString& name, QWidget* parent)
{
    Loader loader;
    loader.setWorkingDirectory(QDir(ui_dir));

    const QString path = QDir(ui_dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UiLoadError(QStringLiteral("Ne mogu otvoriti ") + QDir::toNativeSeparators(path));
    QWidget* widget = loader.load(&file, parent);
    file.close();
    if (!widget)
        throw UiLoadError(QStringLiteral("Greška u ") + name + QStringLiteral(": ")
                          + loader.errorString());
    return widget;
}

}  // namespace _ui_loader

}  // namespace orvanta
