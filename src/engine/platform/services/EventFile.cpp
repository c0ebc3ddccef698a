/*
 * Turns each event into one line of JSON and appends it to the file, which is opened anew for each
 * line. Before a line would push the file past its cap, the older part is cut away.
 */
#include "engine/platform/services/EventFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/PlayerFiles.h"
#include "engine/platform/services/Timestamp.h"

namespace {

std::string Line(const nlohmann::ordered_json& anEvent) {
    // An indent of -1 keeps the object on one line, and broken UTF-8 is replaced instead of
    // throwing.
    return anEvent.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

void EventFile::LogEvent(const std::string& aName) {
    Append(Line({{"time", Timestamp()}, {"event", aName}}));
}

void EventFile::TrackAdRevenue(const AdRevenue& aRevenue) {
    Append(Line({{"time", Timestamp()},
                 {"event", "ad_revenue"},
                 {"source", aRevenue.source},
                 {"amount", aRevenue.amount},
                 {"currency", aRevenue.currency},
                 {"network", aRevenue.network},
                 {"unit", aRevenue.unit},
                 {"placement", aRevenue.placement}}));
}

void EventFile::Append(const std::string& aLine) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + aLine.size() > maxBytes) DropOlderHalf();
    std::ofstream(file, std::ios::app) << aLine;
}

void EventFile::DropOlderHalf() {
    std::string text;
    if (PlayerFiles::Read(file, text)) return;
    // Cuts at a line end so that no partial line stays. With a cap of 262144, a text of 262100
    // bytes is searched from 131028 on.
    const std::size_t cut = text.find('\n', text.size() - std::min<std::size_t>(text.size(), maxBytes / 2));
    PlayerFiles::Replace(file, cut == std::string::npos ? "" : text.substr(cut + 1));
}
