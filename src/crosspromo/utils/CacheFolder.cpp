#include "crosspromo/utils/CacheFolder.h"

#include "crosspromo/utils/RemotePictures.h"
#include "platform/CountedText.h"
#include "privacy/AdvertConsent.h"

namespace tw {

bool probeDocuments(Files& files, const std::string& directory) {
    return files.write({Folder::Documents, directory + "/support.tss"}, "");
}

CacheFolder::CacheFolder(Files& files, const AdvertConsent& rights, std::string_view subfolder)
    : files_(files), rights_(rights), directory_(std::string(STORAGE_DIRECTORY) + '/' + std::string(subfolder)),
      base_(rights.storageSupported() && probeDocuments(files, directory_) ? Folder::Documents : Folder::Storage) {}

std::string CacheFolder::readText(const std::string& name) const {
    return rights_.storageSupported() ? readCountedText(files_, pathOf(name)).value_or("") : "";
}

std::string CacheFolder::readBytes(const std::string& name) const {
    return rights_.storageSupported() ? files_.read(pathOf(name)).value_or("") : "";
}

void CacheFolder::writeText(const std::string& name, std::string_view text) const {
    if (rights_.storageSupported())
        writeCountedText(files_, pathOf(name), text);
}

void CacheFolder::writeBytes(const std::string& name, std::string_view bytes) const {
    if (rights_.storageSupported())
        files_.write(pathOf(name), bytes);
}

void CacheFolder::writeBytesInBackground(const Platform& platform, const std::string& name, std::string bytes) const {
    if (rights_.storageSupported())
        storeInBackground(platform, pathOf(name), std::move(bytes));
}

} // namespace tw
