#include "site_zip.h"

#include <zip.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "play/safe_files.h"

namespace tessaly {

namespace {

// A zip of the page is a few megabytes; one far larger is not the tool's.
constexpr std::size_t kMostZipBytes = std::size_t{256} << 20;

struct ZipError {
  zip_error_t error;
  ZipError() { zip_error_init(&error); }
  ~ZipError() { zip_error_fini(&error); }
  std::string Reason() { return zip_error_strerror(&error); }
};

// Files stored compressed already are not compressed again.
bool Packed(const std::string& name) {
  return name.size() > 3 && name.compare(name.size() - 3, 3, ".gz") == 0;
}

// The archive's bytes, read back from the buffer it was written into.
Result<std::vector<std::uint8_t>> BytesOf(zip_source_t* buffer) {
  zip_stat_t stat;
  if (zip_source_open(buffer) < 0) return Failure{zip_error_strerror(zip_source_error(buffer))};
  zip_stat_init(&stat);
  std::vector<std::uint8_t> bytes;
  if (zip_source_stat(buffer, &stat) == 0) {
    bytes.resize(stat.size);
    if (zip_source_read(buffer, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
      bytes.clear();
  }
  zip_source_close(buffer);
  if (bytes.empty()) return Failure{"the zip could not be read back"};
  return bytes;
}

Status AddFile(zip_t* archive, const SiteFile& file) {
  zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
  if (!source) return Failure{zip_strerror(archive)};
  const zip_int64_t index = zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return Failure{file.name + ": " + zip_strerror(archive)};
  }
  const zip_int32_t method = Packed(file.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 9) < 0)
    return Failure{file.name + ": " + zip_strerror(archive)};
  return {};
}

}  // namespace

Result<std::vector<std::uint8_t>> ZipOfSite(const std::vector<SiteFile>& files) {
  ZipError error;
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error.error);
  if (!buffer) return Failure{error.Reason()};
  // The buffer outlives the archive written into it.
  zip_source_keep(buffer);
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> owned(buffer, zip_source_free);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error.error);
  if (!archive) return Failure{error.Reason()};
  for (const SiteFile& file : files) {
    if (const Status added = AddFile(archive, file); !added) {
      zip_discard(archive);
      return Failure{added.reason()};
    }
  }
  zip_set_archive_comment(archive, kZipMark, static_cast<zip_uint16_t>(std::strlen(kZipMark)));
  if (zip_close(archive) < 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    return Failure{reason};
  }
  return BytesOf(buffer);
}

bool IsZipTheToolWrote(const std::vector<std::uint8_t>& bytes) {
  ZipError error;
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error.error);
  if (!source) return false;
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error.error);
  if (!archive) {
    zip_source_free(source);
    return false;
  }
  int length = 0;
  const char* comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
  const bool marked = comment && std::string(comment, static_cast<std::size_t>(length)) == kZipMark;
  zip_discard(archive);
  return marked;
}

Status PublishZip(const std::string& out, const std::vector<SiteFile>& files, Folders& folders) {
  std::error_code error;
  if (std::filesystem::exists(out, error)) {
    const auto old = ReadFileSafely(out, {"zip", kMostZipBytes});
    if (!old) return Failure{out + " " + old.reason()};
    if (!IsZipTheToolWrote(*old))
      return Failure{out + " is a file tessaly-world web did not write; it is left alone"};
  }
  auto zip = ZipOfSite(files);
  if (!zip) return Failure{out + ": " + zip.reason()};
  if (const Status written = WriteFileSafely(out, *zip, folders); !written)
    return Failure{out + ": " + written.reason()};
  return {};
}

}  // namespace tessaly
