// Reads sprite archives and single PCX pictures into sprite sets, on any thread. A failure gives
// null and no error text. Streams are left where they were.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "lib/base/stream.h"
#include "lib/gfx/sprite.h"

// An archive (.sff), or a picture (.pcx) that becomes sprite 0,0.
std::shared_ptr<SpriteSet> SprReadFile(std::string_view path);

// An archive that starts at the stream's position.
std::shared_ptr<SpriteSet> SprReadStream(Stream& stream);

// Only the listed sprites, as far as the archive has them. Never buffered.
std::shared_ptr<SpriteSet> SprReadSubsetFile(std::string_view path,
                                             std::span<const GroupItem> wanted);
std::shared_ptr<SpriteSet> SprReadSubsetStream(Stream& stream, std::span<const GroupItem> wanted);

std::shared_ptr<SpriteSet> SprReadPcxStream(Stream& stream);

// Makes SprReadFile fetch the whole file in one request.
void SprReadSetBuffered(bool buffered);
