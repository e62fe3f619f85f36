/*
 * Turns picture files into square icons and hands them out by index. ThumbnailList::Request
 * settles a name through the name check or the program-wide cache, or else queues it with
 * ThumbnailDecoder. TakeDecoded moves the finished jobs into m_decodedAhead, and Make takes one
 * from there into the image list. The decoder's queue, m_nextJob and m_closing are shared between
 * threads under m_mutex; the list has no lock of its own and has to stay on one thread.
 */
#include "Thumbnails.h"

#include "ThumbnailCache.h"

#include "controls/PictureDecoding.h"
#include "controls/PictureFitting.h"
#include "model/PictureName.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace vitrino {

Thumbnail MakeThumbnail(const std::string& path, int size, qreal ratio) {
    // The side in device pixels: a size of 48 at a ratio of 1.5 gives 72.
    const int pixels = qRound(size * ratio);
    QImage icon(pixels, pixels, QImage::Format_RGB32);
    if (icon.isNull())
        return {{}, ThumbnailFault::Bitmap};
    icon.fill(Qt::white);
    const QImage picture = DecodePictureToFit(path, {pixels, pixels}).image;
    if (picture.isNull())
        return {{}, ThumbnailFault::Picture};
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(FitPicture(icon.size(), picture.size()), picture);
    painter.end();
    // Set only after painting: with the ratio in place the painter would count in logical pixels,
    // while the fitted rectangle is in device pixels.
    icon.setDevicePixelRatio(ratio);
    return {std::move(icon), ThumbnailFault::None};
}

int ThumbnailList::IndexOf(const std::string& pictureName) {
    if (const auto known = m_indexOf.find(pictureName); known != m_indexOf.end())
        return known->second;
    const int index = Make(pictureName);
    // A failure is remembered as -1 too, so asking for the name again neither decodes nor shows
    // the message a second time.
    m_indexOf.emplace(pictureName, index);
    return index;
}

ThumbnailDecoder::~ThumbnailDecoder() {
    const std::lock_guard lock(m_mutex);
    // Passes over the jobs not yet taken, so that a woken helper finds nothing and returns.
    // m_helpers is the last member and so destroyed first: its threads are joined while the mutex
    // and the queue still exist.
    m_nextJob = m_jobs.size();
    m_closing = true;
    m_added.notify_all();
} // the helpers end with the job they have

void ThumbnailDecoder::Add(std::string path) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(path), {}});
    }
    m_added.notify_one();
    // A lone picture is decoded by Finish itself: a list that asks for one at a time starts no thread.
    if (!m_helpers.empty() || m_jobs.size() - m_nextJob < 2)
        return;
    // hardware_concurrency may return 0, hence the lower bound of 1. With 8 cores 7 helpers start,
    // because the thread that calls Finish is the eighth; with one core none do.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    try {
        while (m_helpers.size() + 1 < cores)
            m_helpers.emplace_back([this] { DecodeWhileAny(true); });
    } catch (const std::system_error&) {
        // fewer threads: Finish decodes what they would have
    }
}

std::vector<Thumbnail> ThumbnailDecoder::Finish() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_added.notify_all();
    // The calling thread returns from here once no job is left to take, though helpers may still
    // be decoding theirs. The thumbnails may be read only after the join below.
    DecodeWhileAny(false);
    m_helpers.clear(); // joins them: every job is done
    std::vector<Thumbnail> thumbnails;
    thumbnails.reserve(m_jobs.size());
    for (Job& job : m_jobs)
        thumbnails.push_back(std::move(job.thumbnail));
    m_jobs.clear();
    m_nextJob = 0;
    // Left true, it would make the helpers of the next batch quit as soon as the queue ran empty.
    m_closing = false;
    return thumbnails;
}

void ThumbnailDecoder::DecodeWhileAny(bool waitForMore) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (waitForMore)
            m_added.wait(lock, [this] { return m_closing || m_nextJob < m_jobs.size(); });
        if (m_nextJob == m_jobs.size())
            return;
        // Advancing the index under the lock gives each job to one thread; the slow decoding then
        // runs unlocked, so that others can take jobs and Add can append.
        Job& job = m_jobs[m_nextJob++];
        lock.unlock();
        job.thumbnail = MakeThumbnail(job.path, m_size, m_ratio);
        lock.lock();
    }
}

void ThumbnailList::DecodeInBackground(const std::string& pictureName) {
    Request(pictureName);
}

void ThumbnailList::DecodeAhead(const std::vector<std::string>& pictureNames) {
    for (const std::string& name : pictureNames)
        Request(name);
    TakeDecoded();
}

void ThumbnailList::Request(const std::string& pictureName) {
    if (!m_requested.insert(pictureName).second)
        return;
    // A name that would lead out of "bilder/" is not opened: it fails like an unreadable picture.
    if (!IsPlainFileName(pictureName)) {
        m_decodedAhead.emplace(pictureName, Thumbnail{{}, ThumbnailFault::Picture});
        return;
    }
    std::string path = PicturePath(pictureName);
    // Without an identity the cache is neither asked here nor filled in TakeDecoded.
    std::optional<FileIdentity> identity = SettledFileIdentity(path);
    if (identity)
        if (std::optional<QImage> kept = ProgramThumbnailCache().Find(path, m_size, m_ratio, *identity)) {
            m_decodedAhead.emplace(pictureName, Thumbnail{std::move(*kept), ThumbnailFault::None});
            return;
        }
    m_decoder.Add(path);
    // Kept in step with the decoder's queue: TakeDecoded pairs entry i with thumbnail i.
    m_decoding.push_back({pictureName, std::move(path), identity});
}

void ThumbnailList::TakeDecoded() {
    std::vector<Thumbnail> thumbnails = m_decoder.Finish();
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        Requested& requested = m_decoding[i];
        // The identity was taken before the decoding: a change in between makes it miss next time.
        if (requested.identity && thumbnails[i].fault == ThumbnailFault::None)
            ProgramThumbnailCache().Keep(requested.path, m_size, m_ratio, *requested.identity,
                                         thumbnails[i].image);
        m_decodedAhead.emplace(std::move(requested.name), std::move(thumbnails[i]));
    }
    m_decoding.clear();
}

int ThumbnailList::Make(const std::string& pictureName) {
    const std::string path = PicturePath(pictureName);
    // For a name already begun in the background Request does nothing, and TakeDecoded waits for
    // the whole batch. Either way the name has an entry afterwards, which extract relies on.
    if (!m_decodedAhead.contains(pictureName)) {
        Request(pictureName);
        TakeDecoded();
    }
    const Thumbnail thumbnail = std::move(m_decodedAhead.extract(pictureName).mapped());
    switch (thumbnail.fault) {
    case ThumbnailFault::Bitmap:
        ShowMessage(StringId::BitmapNichtErstellt);
        return -1;
    case ThumbnailFault::Picture:
        ShowMessage(StringId::BildNichtGeladen, Cp1252FromUtf8(path));
        return -1;
    case ThumbnailFault::None:
        break;
    }
    // The helpers work on QImage, which Qt allows outside the GUI thread; the QPixmap is made only
    // here, on the caller's thread.
    m_images.push_back(QPixmap::fromImage(thumbnail.image));
    return static_cast<int>(m_images.size()) - 1;
}

} // namespace vitrino
