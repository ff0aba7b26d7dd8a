#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavimo {

// How printed texts are laid out: as the text list window prints (the default font), as the
// report windows print (the report font, each text from a new sheet) or as the scrap pad prints
// its page.
enum class PrintLayout { TextList, Reports, ScrapPad };

// Printing into a PDF file with the windows' page layout, for tavimo-admin's print commands.
// The printing libraries are loaded only when this is first needed.
class PdfPrinter {
  public:
    virtual ~PdfPrinter() = default;
    // Prints `texts` (UTF-8, '\n' between lines) into `pdf`; the sheets printed, 0 when
    // printing failed.
    virtual int Print(const std::filesystem::path& pdf, PrintLayout layout,
                      const std::vector<std::string>& texts) = 0;
};

}  // namespace tavimo
