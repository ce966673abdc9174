#include "platform/io/zip_reader.h"

#include <functional>
#include <stdexcept>

#include <zip.h>

inline namespace Platform {
namespace {

template <class CreateSource>
zip_t* OpenArchive(CreateSource createSource) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorGuard(&error, zip_error_fini);

    zip_source_t* source = createSource(&error);
    if (zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr) return archive;
    zip_source_free(source);
    throw std::runtime_error(zip_error_strerror(&error));
}

}  // namespace

ZipReader::ZipReader(const std::filesystem::path& file)
    : archive(OpenArchive(std::bind_front(zip_source_file_create, file.c_str(), 0, 0)), zip_discard) {}

ZipReader::ZipReader(std::string_view bytes)
    : content(bytes),
      archive(OpenArchive(std::bind_front(zip_source_buffer_create, content.data(), content.size(), 0)), zip_discard) {}

std::string ZipReader::Read(const std::string& name, std::size_t maxBytes) {
    const auto failure = [&](const char* problem) { return std::runtime_error(name + ": " + problem); };

    zip_stat_t entry;
    if (zip_stat(archive.get(), name.c_str(), 0, &entry) != 0) throw failure(zip_strerror(archive.get()));
    if (entry.size > maxBytes) throw failure("too large when unpacked");

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                  zip_fclose);
    if (!file) throw failure(zip_strerror(archive.get()));

    // The checksum is only verified by reading past the end.
    std::string bytes(entry.size, '\0');
    char surplus = 0;
    const zip_int64_t count = zip_fread(file.get(), bytes.data(), bytes.size());
    const zip_int64_t beyond = zip_fread(file.get(), &surplus, 1);
    if (count < 0 || beyond < 0) throw failure(zip_file_strerror(file.get()));
    if (count != std::ssize(bytes) || beyond != 0) throw failure("not of its stated size");
    return bytes;
}

}  // namespace Platform
