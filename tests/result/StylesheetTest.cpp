/*
 * Turns result documents into HTML by running the external xsltproc program with the VqrL.xslt
 * stylesheet, then searches the page for expected markup. The page is returned without line
 * breaks, so that a piece such as two neighbouring table cells matches even if the stylesheet puts
 * them on separate lines.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "VqUtils/FileUtil.h"
#include "VqUtils/Text.h"
#include "result/ErrorDocument.h"
#include "result/FullResult.h"
#include "result/VqrLWriter.h"
#include "support/TemporaryFolder.h"

namespace vq {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string pageOf(const std::string& document) {
  const test::TemporaryFolder folder;
  const std::string page = folder.pathOf("page.html");
  const std::string command =
      concat("xsltproc --nonet -o '", page, "' '" VQ_SOURCE_FOLDER "/stylesheets/VqrL.xslt' '",
             folder.write("result.xml", document), "'");
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::string text = FileUtil::getFileAsString(page);
  std::erase(text, '\n');
  return text;
}

TEST(Stylesheet, ShowsASolutionInOrderAndJoinsColumnsByIndex) {
  const VqResult result = test::fullResult();
  const std::string page = pageOf(VqrLWriter().writeVqrL(&result));
  std::size_t position = 0;
  for (const char* piece :
       {"<strong>warning", ">msg<", "<strong>locallyOptimal", "<td>-2</td><td>7</td>",
        "<th>vn</th>", "<td>0</td><td>.5</td><td></td>", "<td>1</td><td>-0</td><td>ve</td>",
        "<td>4</td><td>-1.5</td>", "<td>2.5</td><td>second</td>"}) {
    // Each search starts where the previous piece was found, which enforces the order. The
    // assertion has to stop the test on a miss, because npos would be a useless start for the next
    // search.
    position = page.find(piece, position);
    ASSERT_NE(position, std::string::npos) << piece << " in " << page;
  }
}

TEST(Stylesheet, ShowsAnErrorMessageAsText) {
  const std::string page = pageOf(errorDocument("<script>"));
  EXPECT_THAT(page, HasSubstr("<strong>error"));
  EXPECT_THAT(page, HasSubstr("&lt;script&gt;"));
  EXPECT_THAT(page, Not(HasSubstr("<table")));
}

}  // namespace
}  // namespace vq
