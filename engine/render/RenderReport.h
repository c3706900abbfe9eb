#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Drawing problems a person would notice (a picture or font that cannot be read, a texture
// over the device's limits). Each is reported once per key, however many frames meet it.
using RenderReportSink = std::function<void(const std::string& message)>;

// Reports message unless key was reported before. The default sink writes to standard error.
void ReportRenderProblem(std::string_view key, std::string_view message);
// Installs the receiver (null: standard error) and forgets what was reported; answers the
// previous one.
RenderReportSink SetRenderReportSink(RenderReportSink sink);

}  // namespace engine
