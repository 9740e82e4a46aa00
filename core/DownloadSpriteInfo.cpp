/*
 * Registers the component's two names as fields that configuration can set.
 */
#include "core/DownloadSpriteInfo.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(DownloadSpriteInfo)
    .field("ImageName", &DownloadSpriteInfo::ImageName)
    .field("AnimatorName", &DownloadSpriteInfo::AnimatorName);
