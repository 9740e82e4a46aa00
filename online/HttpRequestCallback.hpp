#pragma once
#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

// What a caller of the game-services client is told about its request.
class HttpRequestCallback {
 public:
  virtual ~HttpRequestCallback() = default;

  // The caller's own component; the client never reads it.
  dw::Ref<dw::Component> behavior;

  // A requested picture arrived, as a sprite of the whole picture.
  virtual void ImageDownloaded(const dw::Sprite& /*sprite*/) {}
  // The picture could not be fetched or is no picture.
  virtual void ImageDownloadFailed() {}
  // A reply for the caller; the client never calls it.
  virtual void ResponceCallBack(const dw::Json& /*node*/) {}
};
