/*
 * Puts a picture on the sibling image, from the cache folder if the file is there and from the web
 * otherwise. Set and the start of the component both go through TryToLoadSprite, which replaces an
 * attempt for another file. A downloaded picture is decoded, cached and applied after a fade; a
 * cached one is applied at once.
 */
#include "monetization/customization/images/image_from_web.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "platform/io/data_folder.h"
#include "platform/io/image_file.h"
#include "platform/io/web.h"

namespace Norvik {
namespace {

constexpr std::string_view CacheFolder = "nv_cache";
constexpr float FadeSeconds = 0.2F;
/// A server that keeps trickling must not hold the placeholder for ever.
constexpr double DownloadTimeoutSeconds = 30;

/// For the log: the query of a cloud-storage address holds an access token.
std::string WithoutQuery(const std::string& url) {
    // Without a '?' find returns npos and the whole string is kept; "a.png?k=1" becomes "a.png".
    return url.substr(0, url.find('?'));
}

}  // namespace

void ImageFromWeb::Set(std::string newFilename, std::string newUrl) {
    // The same filename may come with a new url. TryToLoadSprite compares filenames only, so
    // without this stop it would let the download from the old url go on.
    if (newUrl != url) download.Stop();
    filename = std::move(newFilename);
    url = std::move(newUrl);
    TryToLoadSprite();
}

void ImageFromWeb::TryToLoadSprite() {
    // fullPath still belongs to the previous attempt here, which tells whether the running
    // download is for this very file. If so, it is left to finish.
    if (download.IsRunning() && fullPath.filename() == filename) return;
    download.Stop();
    // A fade left over from the abandoned download would go on hiding the image after the next
    // picture is applied.
    fadeOut.Cancel();

    // The name is joined to the cache folder, and the resulting file may be written or deleted, so
    // it must be a single path component.
    if (!Files::IsPlainComponent(filename))
        return Debug::LogWarning("Not the name of an image file: " + filename, this);
    fullPath = DataFolder::PathOf(CacheFolder) / filename;
    if (LoadFromCache()) return;
    if (url.empty()) return Debug::LogWarning("File Not found either on persistent, resources or url", this);

    Debug::Log("File Not Found. Downloading " + WithoutQuery(url) + "...", this);
    download = LoadFromWeb();
}

SpritePtr ImageFromWeb::LoadNewSprite(const Path& path, float pixelsPerPoint) {
    return DecodeSprite(Files::Read(path), path.filename(), pixelsPerPoint);
}

bool ImageFromWeb::LoadFromCache() {
    if (!Files::Exists(fullPath)) return false;
    Debug::Log(Concat("Image File found. Path: ", fullPath), this);
    SpritePtr sprite;
    try {
        sprite = LoadNewSprite(fullPath);
    } catch (const std::exception& error) {
        Debug::LogError(Concat("Creating sprite from path ", fullPath), this);
        Debug::LogException(error, ExceptionSource::NV);
        // A file that gives no sprite is removed, and the false sends the caller on to the
        // download, which can write a new one.
        Attempt([this] { Files::Delete(fullPath); });
        return false;
    }
    OnGetSpriteSuccesfull(std::move(sprite));
    return true;
}

Task<> ImageFromWeb::LoadFromWeb() {
    const auto failure = [this](std::string_view reason) {
        return Concat("File ", filename, " Download from url ", WithoutQuery(url), ", Error: ", reason);
    };
    const WebResponse response = co_await Web::Send({.url = url, .timeout = DownloadTimeoutSeconds});
    if (!response.Answered()) co_return Debug::LogWarning(failure(response.Error()), this);
    if (!response.Succeeded()) co_return Debug::LogError(failure(response.Error()), this);

    SpritePtr sprite;
    try {
        // Decoding comes before the write, so a response that is no picture never gets into the
        // cache.
        sprite = DecodeSprite(response.body, filename);
    } catch (const ImageError& error) {
        co_return Debug::LogError(failure(error.what()), this);
    }
    Debug::Log(Concat("File successfully downloaded to ", fullPath), this);
    Attempt([&] { Files::Write(fullPath, response.body); });

    co_await NextFrame();
    // The old picture stays until its alpha has reached 0, and only then is the sprite exchanged.
    // The tween is kept in a member so that TryToLoadSprite can cancel it.
    fadeOut = Tween::Alpha(referenceComponent(), 0, FadeSeconds);
    co_await fadeOut.Ended();
    OnGetSpriteSuccesfull(std::move(sprite));
}

void ImageFromWeb::OnGetSpriteSuccesfull(SpritePtr sprite) {
    referenceComponent()->SetSprite(std::move(sprite));
    // The callback is optional. It runs after the sprite is set, so it finds the new picture in
    // place.
    if (OnSpriteApplied) OnSpriteApplied();
}

}  // namespace Norvik
