#pragma once
// Where a page's content stream is among the objects Qt's PDF writer writes when it ends the page:
// the page, its resources, its contents and their length, in Qt's own layout. Read so that the page
// can be read while later pages are painted; what is found here is used only where the finished
// file holds the same bytes under the same object.
#include <optional>
#include <string_view>

namespace Report {

struct WrittenContents {
    int object;            // the content stream's object number (generation 0)
    std::string_view raw;  // its data as written, deflated
};

// The content stream of the one page among `written`, where Qt wrote it as it does; else none.
std::optional<WrittenContents> writtenContents(std::string_view written);

}  // namespace Report
