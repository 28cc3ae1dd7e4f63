#include "image_view.h"

#include "markers.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvanta {

namespace {

// The canvas scene. Markers that a document shares with its own records are taken off before the
// scene frees its items, whoever clears or destroys it and in whatever order, so such a marker is
// never freed twice or left to its holders freed.
class CanvasScene : public QGraphicsScene {
public:
    using QGraphicsScene::QGraphicsScene;
    ~CanvasScene() override { free_all_but(nullptr); }

    // Frees every item but `keep`; markers held elsewhere are only taken off.
    void free_all_but(QGraphicsItem* keep)
    {
        std::vector<MarkerItem*> held;
        std::vector<QGraphicsItem*> layers;
        std::vector<QGraphicsItem*> owned;
        for (QGraphicsItem* item : items()) {
            auto* marker = dynamic_cast<MarkerItem*>(item);
            if (marker && marker->held_elsewhere()) {
                if (marker->parentItem())
                    removeItem(marker);  // before its parent can take it along
                else
                    held.push_back(marker);
            } else if (dynamic_cast<PointLayer*>(item)) {
                layers.push_back(item);
            } else if (!item->parentItem() && item != keep) {
                owned.push_back(item);
            }
        }
        // The point layer goes first: it frees itself once its last marker leaves.
        for (QGraphicsItem* item : layers)
            delete item;
        for (QGraphicsItem* item : owned)
            delete item;
        if (held.empty())
            return;
        // The scene keeps its top-level items in one list, in the order they came in, and taking
        // one off anywhere but the front of that list moves everything behind it. Taken off in
        // any other order, a large project's markers cost time that grows with the square of
        // their number. So everything else is off the list first, and the shared markers leave in
        // the order they came in, each at the front of the list at its turn.
        const bool kept = keep && keep->scene() == this;
        if (kept)
            removeItem(keep);
        std::sort(held.begin(), held.end(), [](const MarkerItem* a, const MarkerItem* b) {
            return a->scene_entry() < b->scene_entry();
        });
        for (MarkerItem* marker : held)
            removeItem(marker);
        if (kept)
            addItem(keep);
    }
};

}  // namespace

ImageView::ImageView(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new CanvasScene(this));
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorViewCenter);
    setRenderHint(QPainter::Antialiasing, true);
    setViewportUpdateMode(FullViewportUpdate);
    setMouseTracking(true);
    setAcceptDrops(true);
    set_interaction(QStringLiteral("pan"));
}

void ImageView::clear()
{
    if (auto* own = dynamic_cast<CanvasScene*>(scene()))
        own->free_all_but(nullptr);
    scene()->clear();
    _pixmap_item = nullptr;
}

void ImageView::clear_items()
{
    if (auto* own = dynamic_cast<CanvasScene*>(scene()))
        own->free_all_but(_pixmap_item);
}

void ImageView::set_image(const QPixmap& pixmap)
{
    clear();
    // A file named "…@2x" comes with a device pixel ratio of 2, which would make the item half the
    // image's size in scene units: a scene unit must stay one image pixel.
    QPixmap shown(pixmap);
    shown.setDevicePixelRatio(1.0);
    _pixmap_item = scene()->addPixmap(shown);
    // Shape-based hit testing on a large image with transparent pixels builds a path of every
    // opaque region on the first mouse move; the rectangle is all the canvas needs.
    _pixmap_item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    _pixmap_item->setZValue(0);
    const double margin = 0.05 * std::max(shown.width(), shown.height());
    setSceneRect(QRectF(shown.rect()).adjusted(-margin, -margin, margin, margin));
    resetTransform();
}

std::optional<QRectF> ImageView::image_rect() const
{
    if (!_pixmap_item)
        return std::nullopt;
    return _pixmap_item->boundingRect();
}

double ImageView::current_scale() const { return transform().m11(); }

void ImageView::zoom(double factor, bool at_mouse)
{
    const double new_scale = std::min(std::max(current_scale() * factor, MIN_SCALE), MAX_SCALE);
    const double applied = new_scale / current_scale();
    if (!at_mouse)
        setTransformationAnchor(AnchorViewCenter);
    scale(applied, applied);
    setTransformationAnchor(AnchorUnderMouse);
}

void ImageView::fit()
{
    if (!_pixmap_item)
        return;
    fitInView(_pixmap_item, Qt::KeepAspectRatio);
}

void ImageView::set_interaction(const QString& mode)
{
    _interaction = mode;
    setDragMode(mode == QLatin1String("pan") ? ScrollHandDrag : NoDrag);
    _restore_cursor();
}

void ImageView::_restore_cursor()
{
    viewport()->setCursor(_interaction == QLatin1String("pan") ? Qt::OpenHandCursor : Qt::CrossCursor);
}

void ImageView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        zoom(std::pow(1.0015, delta), true);
    event->accept();
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (button == Qt::MiddleButton) {
        _pan_last = pos;
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (button == Qt::RightButton) {
        emit rightClicked(mapToScene(pos));
        event->accept();
        return;
    }
    if (button == Qt::LeftButton && _interaction == QLatin1String("rect")) {
        _rubber_origin = pos;
        if (!_rubber)
            _rubber = new QRubberBand(QRubberBand::Rectangle, viewport());
        _rubber->setGeometry(QRect(pos, QSize()));
        _rubber->show();
        event->accept();
        return;
    }
    if (button == Qt::LeftButton && _interaction == QLatin1String("click")
        && !dynamic_cast<MarkerItem*>(itemAt(pos))) {
        emit leftClicked(mapToScene(pos));
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (_pan_last) {
        const QPoint delta = pos - *_pan_last;
        _pan_last = pos;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    } else if (_rubber_origin) {
        // Both corner pixels belong to the band whichever way it is drawn. QRect::normalized would
        // drop them when the pointer is above or left of the origin, so that a band drawn up-left
        // selected up to two screen pixels less than the same band drawn down-right.
        const QPoint a = *_rubber_origin;
        _rubber->setGeometry(QRect(QPoint(std::min(a.x(), pos.x()), std::min(a.y(), pos.y())),
                                   QPoint(std::max(a.x(), pos.x()), std::max(a.y(), pos.y()))));
    } else {
        QGraphicsView::mouseMoveEvent(event);
    }
    emit mouseMoved(mapToScene(pos));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && _pan_last) {
        _pan_last.reset();
        _restore_cursor();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && _rubber_origin) {
        _rubber_origin.reset();
        _rubber->hide();
        const QRectF rect = mapToScene(_rubber->geometry()).boundingRect();
        if (rect.width() >= 2.0 && rect.height() >= 2.0)
            emit rectSelected(rect);
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
    if (_interaction == QLatin1String("pan"))
        _restore_cursor();
}

void ImageView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // isFile follows a link, so a link to a file counts and a folder or a dangling link does not.
        if (QFileInfo(path).isFile()) {
            emit fileDropped(path);
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

}  // namespace orvanta
