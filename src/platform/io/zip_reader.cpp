#include "platform/io/zip_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/core/byte_stream.h"
#include "platform/io/file_descriptor.h"

inline namespace Platform {
namespace {

/// An open file read by `pread`, so that every archive over it keeps a position of its own, on any thread.
class FileSource {
public:
    FileSource(std::shared_ptr<const FileDescriptor> file, zip_uint64_t size) : file(std::move(file)), size(size) {
        zip_error_init(&error);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() { zip_error_fini(&error); }

    static zip_source_t* Create(std::shared_ptr<const FileDescriptor> file, zip_uint64_t size, zip_error_t* error) {
        auto source = std::make_unique<FileSource>(std::move(file), size);
        zip_source_t* created = zip_source_function_create(Command, source.get(), error);
        // The archive frees the source with its last command.
        if (created) std::ignore = source.release();
        return created;
    }

private:
    static zip_int64_t Command(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& source = *static_cast<FileSource*>(state);
        switch (command) {
            case ZIP_SOURCE_OPEN: source.position = 0; return 0;
            case ZIP_SOURCE_CLOSE: return 0;
            case ZIP_SOURCE_READ: return source.ReadInto(data, length);
            case ZIP_SOURCE_SEEK: {
                const zip_int64_t offset =
                    zip_source_seek_compute_offset(source.position, source.size, data, length, &source.error);
                if (offset < 0) return -1;
                source.position = static_cast<zip_uint64_t>(offset);
                return 0;
            }
            case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(source.position);
            case ZIP_SOURCE_STAT: {
                auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source.error);
                if (!stat) return -1;
                zip_stat_init(stat);
                stat->size = source.size;
                stat->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&source.error, data, length);
            case ZIP_SOURCE_FREE: std::unique_ptr<FileSource>(&source).reset(); return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                      ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
            default: zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    zip_int64_t ReadInto(void* data, zip_uint64_t length) {
        const zip_uint64_t count = std::min(length, size - std::min(position, size));
        const ssize_t read = pread(file->Number(), data, count, static_cast<off_t>(position));
        if (read < 0) {
            zip_error_set(&error, ZIP_ER_READ, errno);
            return -1;
        }
        position += static_cast<zip_uint64_t>(read);
        return read;
    }

    std::shared_ptr<const FileDescriptor> file;
    zip_uint64_t size;
    zip_uint64_t position = 0;
    zip_error_t error;
};

using Archive = std::unique_ptr<zip, void (*)(zip*)>;
using SourceMaker = std::function<zip_source_t*(zip_error_t*)>;

Archive OpenArchive(const SourceMaker& makeSource) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorGuard(&error, zip_error_fini);

    zip_source_t* source = makeSource(&error);
    if (zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr) {
        return {archive, zip_discard};
    }
    zip_source_free(source);
    throw std::runtime_error(zip_error_strerror(&error));
}

using EntryFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// An entry read in blocks, so that a reader that takes a little at a time, as a sound device does, costs the file one
/// read a block.
class EntryStream final : public ByteStream {
public:
    /// A second of a tune of 16 kHz, read in one go rather than in four.
    static constexpr std::size_t BlockBytes = 32 << 10;

    /// Keeps the maker, and with it the file or bytes that its archive reads.
    EntryStream(SourceMaker makeSource, const std::string& name)
        : makeSource(std::move(makeSource)),
          archive(OpenArchive(this->makeSource)),
          file(nullptr, zip_fclose),
          plain(nullptr, zip_source_free) {
        zip_stat_t entry;
        if (zip_stat(this->archive.get(), name.c_str(), 0, &entry) != 0) throw Failure(name);
        index = entry.index;
        size = entry.size;
        stored = (entry.valid & ZIP_STAT_COMP_METHOD) && entry.comp_method == ZIP_CM_STORE &&
                 (entry.valid & ZIP_STAT_ENCRYPTION_METHOD) && entry.encryption_method == ZIP_EM_NONE;
        Reopen();
    }

    std::uint64_t Size() const override { return size; }
    std::uint64_t Position() const override { return position; }

    /// Within the block read last, or at its end, costs nothing; elsewhere the next read reads from there.
    void Seek(std::uint64_t offset) override { position = std::min(offset, size); }

    std::size_t Read(char* into, std::size_t count) override {
        std::size_t done = 0;
        while (done < count) {
            if (position >= blockStart && position < blockStart + block.size()) {
                const auto from = static_cast<std::size_t>(position - blockStart);
                const std::size_t taken = std::min(count - done, block.size() - from);
                std::memcpy(into + done, block.data() + from, taken);
                done += taken;
                position += taken;
            } else if (count - done >= BlockBytes) {
                // As long as a block, or longer: straight in.
                const std::size_t got = ReadAt(position, into + done, count - done);
                done += got;
                position += got;
                if (got == 0) break;
            } else {
                block.resize(BlockBytes);
                blockStart = position;
                block.resize(ReadAt(position, block.data(), BlockBytes));
                if (block.empty()) break;
            }
        }
        return done;
    }

private:
    std::runtime_error Failure(const std::string& name) const {
        return std::runtime_error(name + ": " + zip_strerror(archive.get()));
    }

    /// Reads the entry from that offset on, and answers fewer bytes than asked only at its end.
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t count) {
        if (offset >= size) return 0;
        return stored && offset > 0 ? ReadPlain(offset, into, count) : ReadUnpacked(offset, into, count);
    }

    /// Through libzip's unpacking, which checks the entry's checksum as it goes.
    std::size_t ReadUnpacked(std::uint64_t offset, char* into, std::size_t count) {
        if (offset != filePosition && zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) == 0) {
            filePosition = offset;
        } else if (offset != filePosition) {
            // The failure sticks to the file, which must be opened again and skipped along.
            Reopen();
            std::array<char, 4096> skipped{};
            while (filePosition < offset) {
                const auto skip =
                    static_cast<std::size_t>(std::min<std::uint64_t>(skipped.size(), offset - filePosition));
                if (ReadFile(skipped.data(), skip) < skip) return 0;
            }
        }
        return ReadFile(into, count);
    }

    std::size_t ReadFile(char* into, std::size_t count) {
        const zip_int64_t read = zip_fread(file.get(), into, count);
        if (read < 0) throw std::runtime_error(zip_file_strerror(file.get()));
        filePosition += static_cast<std::uint64_t>(read);
        return static_cast<std::size_t>(read);
    }

    /// A stored entry's bytes as they lie in the file, past its first. libzip checksums a read of the whole entry,
    /// which costs about as much as the read itself, and checks the sum only once the reader has gone past the end,
    /// which a tune that loops never does; opening a bundle has read and checked each of its entries whole.
    std::size_t ReadPlain(std::uint64_t offset, char* into, std::size_t count) {
        if (!plain) {
            zip_source_t* window = zip_source_zip(archive.get(), archive.get(), index, 0, 1, 0);
            if (!window) throw Failure(zip_get_name(archive.get(), index, 0));
            plain.reset(window);
            if (zip_source_open(window) != 0) throw PlainFailure();
            plainPosition = 1;
        }
        if (offset != plainPosition) {
            if (zip_source_seek(plain.get(), static_cast<zip_int64_t>(offset - 1), SEEK_SET) != 0) throw PlainFailure();
            plainPosition = offset;
        }
        const zip_int64_t read = zip_source_read(plain.get(), into, count);
        if (read < 0) throw PlainFailure();
        plainPosition += static_cast<std::uint64_t>(read);
        return static_cast<std::size_t>(read);
    }

    std::runtime_error PlainFailure() const {
        return std::runtime_error(zip_error_strerror(zip_source_error(plain.get())));
    }

    void Reopen() {
        file.reset(zip_fopen_index(archive.get(), index, 0));
        if (!file) throw Failure(zip_get_name(archive.get(), index, 0));
        filePosition = 0;
    }

    SourceMaker makeSource;
    Archive archive;
    EntryFile file;
    std::uint64_t filePosition = 0;
    /// Of a stored entry, from its second byte on, opened at the first read there.
    Source plain;
    std::uint64_t plainPosition = 0;
    zip_uint64_t index = 0;
    std::uint64_t size = 0;
    bool stored = false;
    std::uint64_t position = 0;
    /// The bytes from `blockStart` on, as read last.
    std::vector<char> block;
    std::uint64_t blockStart = 0;
};

}  // namespace

ZipReader::ZipReader(const std::filesystem::path& file) : archive(nullptr, zip_discard) {
    auto descriptor = std::make_shared<const FileDescriptor>(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status{};
    if (!descriptor->IsOpen() || fstat(descriptor->Number(), &status) != 0) {
        throw std::runtime_error(std::strerror(errno));
    }
    makeSource = [descriptor, size = static_cast<zip_uint64_t>(status.st_size)](zip_error_t* error) {
        return FileSource::Create(descriptor, size, error);
    };
    archive = OpenArchive(makeSource);
}

ZipReader::ZipReader(std::string_view bytes) : archive(nullptr, zip_discard) {
    auto content = std::make_shared<const std::string>(bytes);
    makeSource = [content](zip_error_t* error) {
        // The source's data lives as long as this function, which every reader of the bytes holds.
        return zip_source_buffer_create(content->data(), content->size(), 0, error);
    };
    archive = OpenArchive(makeSource);
}

ZipReader::~ZipReader() = default;

std::string ZipReader::Read(const std::string& name, std::size_t maxBytes) {
    const auto failure = [&](const char* problem) { return std::runtime_error(name + ": " + problem); };

    zip_stat_t entry;
    if (zip_stat(archive.get(), name.c_str(), 0, &entry) != 0) throw failure(zip_strerror(archive.get()));
    if (entry.size > maxBytes) throw failure("too large when unpacked");

    const EntryFile file(zip_fopen_index(archive.get(), entry.index, 0), zip_fclose);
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

std::unique_ptr<ByteStream> ZipReader::Stream(const std::string& name) const {
    return std::make_unique<EntryStream>(makeSource, name);
}

}  // namespace Platform
