/*
 * Checks TProduct: its fields stay empty until Fill derives name, title, version, keys and
 * addresses. Given a folder, Fill makes the site that folder's file address; without one, the site
 * points at the installed pages. In both cases the art page is the site plus "art/". FileAddress
 * is checked on its own for which bytes it escapes.
 */
#include "app/foundation/product.h"

#include <gtest/gtest.h>

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). The three bytes of the
// trademark sign count once, so Title is one character longer than Name.
size_t CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (const unsigned char c : utf8) {
        count += (c & 0xC0) != 0x80;
    }
    return count;
}

TEST(Product, IsEmptyUntilFilledThenDerivesItsFields) {
    TProduct product;
    EXPECT_TRUE(product.Name.empty() && product.Title.empty() && product.Site.empty());
    product.Fill();
    EXPECT_EQ(product.Name, "Tintwall");
    EXPECT_EQ(product.Title, "Tintwall\u2122");
    EXPECT_EQ(CharacterCount(product.Title), CharacterCount(product.Name) + 1);
    EXPECT_EQ(product.Version, "2.00");
    EXPECT_EQ(product.RegistryKey, "\\Software\\Quillmar\\Tintwall");
    EXPECT_EQ(product.OptionsKey, "\\Software\\Quillmar\\Tintwall\\Options");
    ASSERT_FALSE(product.Site.empty());
    EXPECT_EQ(product.Site.back(), '/');
    EXPECT_EQ(product.ArtPage, product.Site + "art/");
    EXPECT_EQ(product.Notice.rfind("\u00A9", 0), 0u) << "the notice starts with the copyright sign";
    EXPECT_NE(product.SupportEmail.find('@'), std::string::npos);
}

TEST(Product, TheSiteIsThePagesFolderAsAFileAddress) {
    TProduct product;
    product.Fill("/opt/tint wall/share/doc/tintwall/");
    EXPECT_EQ(product.Site, "file:///opt/tint%20wall/share/doc/tintwall/");
    EXPECT_EQ(product.ArtPage, "file:///opt/tint%20wall/share/doc/tintwall/art/");

    // A second Fill without a folder replaces the site set by the first.
    product.Fill();
    EXPECT_EQ(product.Site.rfind("file:///", 0), 0u) << "the installed pages without a folder";
    EXPECT_TRUE(product.Site.ends_with("/share/tintwall/site/"));
}

// Space, #, ? and % are escaped, and so is each byte of a UTF-8 sequence on its own; letters,
// digits, '/' and -._~ stay as they are.
TEST(Product, FileAddressesEscapeEveryByteThatIsNotPlain) {
    const struct {
        const char* folder;
        const char* address;
    } cases[] = {
        {"/usr/share/doc/tintwall/", "file:///usr/share/doc/tintwall/"},
        {"/a b/#1?%/", "file:///a%20b/%231%3F%25/"},
        {"/Bilder/\xC3\xA9t\xC3\xA9/", "file:///Bilder/%C3%A9t%C3%A9/"},
        {"/keep-._~/", "file:///keep-._~/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileAddress(c.folder), c.address) << c.folder;
    }
}

}  // namespace
