// Warms the fontconfig cache that the library uses (ORVA_FONTCONFIG_CACHE or
// the user cache folder), so that no test pays for the first font scan.
// Prints the cache folder and the face "Segoe UI" resolves to.
#include <cstdio>

#include "platform/drawing/Text/FontConfiguration.h"

int main() {
    using System::Drawing::Text::FontConfiguration;
    FontConfiguration::WarmCache();
    std::printf("fontconfig cache: %s\n", FontConfiguration::CacheDirectory().c_str());
    std::printf("\"Segoe UI\" resolves to \"%s\"%s\n", FontConfiguration::ResolvedFamily("Segoe UI").c_str(),
                FontConfiguration::IsShippedConfigurationLoaded() ? "" : " (shipped configuration not loaded)");
    return 0;
}
