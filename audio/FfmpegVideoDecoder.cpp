/*
 * Plays an MPEG program stream held in memory, one picture at a time. FFmpeg's demuxer pulls bytes
 * through ReadBytes and SeekBytes, and DecodeFrame feeds the packets of the chosen stream to the
 * codec until a picture comes out. The clock counts pictures and does not use their timestamps:
 * picture n, counted from 0, is due at n / frameRate_, and Update decodes until it has caught up.
 * frame_ points into the buffers of current_, so its planes last only until the next decoded
 * picture or Close. Close also cleans up after an open that fails halfway.
 */
#include "audio/FfmpegVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <climits>
#include <cstring>
#include <fstream>

#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"

namespace qx::video {

namespace {

// Walks the packs and packets of a program stream by their lengths: true
// when the last one runs past the end of the file. A stream the walk cannot
// follow (no start code where one belongs) is not judged here.
bool ProgramStreamIsCutShort(const std::vector<uint8_t>& d) {
  size_t at = 0;
  while (at + 4 <= d.size()) {
    if (d[at] != 0 || d[at + 1] != 0 || d[at + 2] != 1) return false;
    const uint8_t code = d[at + 3];
    size_t length = 0;
    if (code == 0xB9) {
      length = 4;  // the program end code
    } else if (code == 0xBA) {
      if (at + 14 > d.size()) return true;
      // MPEG-2 packs are 14 bytes and their stuffing, MPEG-1 packs 12.
      length = (d[at + 4] & 0xC0) == 0x40 ? 14 + (d[at + 13] & 7) : 12;
    } else if (code >= 0xBB) {
      if (at + 6 > d.size()) return true;
      // The two length bytes, high byte first, do not count the 6 header bytes: 0x07 0xEC is 2028,
      // so the next packet starts 2034 bytes on.
      length = 6 + (static_cast<size_t>(d[at + 4]) << 8 | d[at + 5]);
    } else {
      return false;
    }
    if (at + length > d.size()) return true;
    at += length;
  }
  // One to three bytes left over are too few for a start code and count as a cut; ending exactly
  // at the size does not.
  return at < d.size();
}

constexpr int kIoBufferSize = 32768;
// Files are read whole; what the data files refuse is refused here too.
constexpr std::streamoff kMaxFileBytes = INT_MAX;

// Both formats have the same three-plane layout and differ only in sample range, so the planes can
// be handed on alike.
bool IsPlanar420(int format) { return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P; }

}  // namespace

FfmpegVideoDecoder::~FfmpegVideoDecoder() { Close(); }

int FfmpegVideoDecoder::ReadBytes(void* opaque, uint8_t* buffer, int size) {
  auto* self = static_cast<FfmpegVideoDecoder*>(opaque);
  const size_t remaining = self->fileBytes_.size() - self->readPosition_;
  const size_t n = size > 0 ? std::min(remaining, static_cast<size_t>(size)) : 0;
  // FFmpeg expects the end of the data as this code, not as a count of 0.
  if (n == 0) return AVERROR_EOF;
  std::memcpy(buffer, self->fileBytes_.data() + self->readPosition_, n);
  self->readPosition_ += n;
  return static_cast<int>(n);
}

int64_t FfmpegVideoDecoder::SeekBytes(void* opaque, int64_t offset, int whence) {
  auto* self = static_cast<FfmpegVideoDecoder*>(opaque);
  const auto size = static_cast<int64_t>(self->fileBytes_.size());
  // This is a question about the size, not a move, so the read position stays as it is.
  if ((whence & AVSEEK_SIZE) != 0) return size;
  int64_t base = 0;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<int64_t>(self->readPosition_); break;
    case SEEK_END: base = size; break;
    default: return AVERROR(EINVAL);
  }
  // Bounding the offset first keeps the sum below from overflowing. With 1000 bytes and the
  // position at 900, a move of +200 passes here, but its target of 1100 is refused below and the
  // position stays at 900.
  if (offset > size || offset < -size) return AVERROR(EINVAL);
  const int64_t target = base + offset;
  if (target < 0 || target > size) return AVERROR(EINVAL);
  self->readPosition_ = static_cast<size_t>(target);
  return target;
}

bool FfmpegVideoDecoder::Open(const std::string& path) {
  Close();
  if (path.empty()) return false;
  std::string disk;
  if (!client::data::ResolveGamePath(path, disk)) return false;
  std::ifstream in(disk, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size <= 0 || size > kMaxFileBytes) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
  // Checked before the bytes are moved into OpenBytes, which leaves nothing here to walk.
  const bool cut = ProgramStreamIsCutShort(bytes);
  if (!OpenBytes(std::move(bytes))) return false;
  // What is there still plays; the log says the file lost its end.
  if (cut) ClientLogWrite("[VIDEO] %s ends inside a packet: the file is cut short\r\n", path.c_str());
  return true;
}

bool FfmpegVideoDecoder::OpenBytes(std::vector<uint8_t> bytes) {
  Close();
  if (bytes.empty()) return false;
  // Damaged files are expected input here; their complaints are not ours.
  av_log_set_level(AV_LOG_QUIET);
  fileBytes_ = std::move(bytes);
  readPosition_ = 0;
  auto* ioBuffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
  if (ioBuffer == nullptr) return Close(), false;
  // The callbacks cast this back to the decoder, so the object must keep its address while io_
  // exists.
  io_ = avio_alloc_context(ioBuffer, kIoBufferSize, 0, this, &ReadBytes, nullptr, &SeekBytes);
  if (io_ == nullptr) {
    // Without a context, Close has no way to reach the buffer, so it is freed here.
    av_free(ioBuffer);
    return Close(), false;
  }
  format_ = avformat_alloc_context();
  if (format_ == nullptr) return Close(), false;
  format_->pb = io_;
  // Marks the I/O context as the caller's, so closing the format leaves it for Close to free.
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  const AVInputFormat* programStream = av_find_input_format("mpeg");
  if (programStream == nullptr || avformat_open_input(&format_, nullptr, programStream, nullptr) < 0) {
    format_ = nullptr;  // freed by the failed open
    return Close(), false;
  }
  // Stream probing decodes a little too: keep it on this thread as well.
  const unsigned streams = format_->nb_streams;
  // Probing may add streams, so the options are sized by the count taken before it, and cleanup
  // walks this vector instead of nb_streams.
  std::vector<AVDictionary*> options(streams, nullptr);
  for (AVDictionary*& entry : options) av_dict_set(&entry, "threads", "1", 0);
  const int probed = avformat_find_stream_info(format_, streams > 0 ? options.data() : nullptr);
  for (AVDictionary*& entry : options) av_dict_free(&entry);
  if (probed < 0) return Close(), false;
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    AVStream* stream = format_->streams[i];
    // The first video stream is taken; packets of the others are discarded in the demuxer.
    if (streamIndex_ < 0 && stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
      streamIndex_ = static_cast<int>(i);
    else
      stream->discard = AVDISCARD_ALL;
  }
  if (streamIndex_ < 0) return Close(), false;
  AVStream* stream = format_->streams[streamIndex_];
  const AVCodecID id = stream->codecpar->codec_id;
  if (id != AV_CODEC_ID_MPEG1VIDEO && id != AV_CODEC_ID_MPEG2VIDEO) return Close(), false;
  const AVCodec* decoder = avcodec_find_decoder(id);
  if (decoder == nullptr) return Close(), false;
  codec_ = avcodec_alloc_context3(decoder);
  if (codec_ == nullptr || avcodec_parameters_to_context(codec_, stream->codecpar) < 0) return Close(), false;
  codec_->thread_count = 1;
  codec_->thread_type = 0;
  if (avcodec_open2(codec_, decoder, nullptr) < 0) {
    avcodec_free_context(&codec_);
    return Close(), false;
  }
  width_ = stream->codecpar->width;
  height_ = stream->codecpar->height;
  const AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
  if (width_ <= 0 || height_ <= 0 || rate.num <= 0 || rate.den <= 0) return Close(), false;
  frameRate_ = av_q2d(rate);
  duration_ = 0.0;
  // The stream's own length is preferred, in units of its time base: 900000 ticks of 1/90000 s are
  // 10 seconds. The container's length is the fallback, and 0 means unknown.
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
    duration_ = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
    duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
  if (!(duration_ > 0.0)) duration_ = 0.0;
  packet_ = av_packet_alloc();
  current_ = av_frame_alloc();
  next_ = av_frame_alloc();
  if (packet_ == nullptr || current_ == nullptr || next_ == nullptr) return Close(), false;
  // Probing has already consumed data, so reading goes back to byte 0. The first picture is then
  // decoded without raising the changed flag, and since it counts as one frame, the next is due at
  // 1 / frameRate_.
  if (!ResetStreams() || !DecodeFrame(false)) return Close(), false;
  playing_ = false;
  finished_ = false;
  elapsed_ = 0.0;
  frameChanged_ = false;
  return true;
}

void FfmpegVideoDecoder::Close() {
  if (codec_ != nullptr) avcodec_free_context(&codec_);
  // The format is closed before its I/O context, which it still points to, and the file bytes go
  // last because the callbacks read them.
  if (format_ != nullptr) avformat_close_input(&format_);
  if (io_ != nullptr) {
    // FFmpeg may have replaced the buffer since it was handed over, so the context's present
    // pointer is freed, not the original one.
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
  av_packet_free(&packet_);
  av_frame_free(&current_);
  av_frame_free(&next_);
  fileBytes_ = {};
  readPosition_ = 0;
  streamIndex_ = -1;
  frameRate_ = 0.0;
  framesDecoded_ = 0;
  demuxEnded_ = false;
  decoderDrained_ = false;
  frame_ = VideoFrame{};
  elapsed_ = 0.0;
  duration_ = 0.0;
  width_ = 0;
  height_ = 0;
  playing_ = false;
  finished_ = false;
  hasFrame_ = false;
  frameChanged_ = false;
}

bool FfmpegVideoDecoder::ResetStreams() {
  if (!Ready()) return false;
  // A seek by byte needs no timestamps or index, and it ends in SeekBytes on the memory copy.
  if (av_seek_frame(format_, -1, 0, AVSEEK_FLAG_BYTE | AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Drops pictures held from the old position and lets a drained codec accept packets again.
  avcodec_flush_buffers(codec_);
  framesDecoded_ = 0;
  demuxEnded_ = false;
  decoderDrained_ = false;
  return true;
}

// Asks the codec for a picture first and feeds it a packet only when it wants more input, since
// one packet need not yield exactly one picture. False means that no further picture can be had;
// current_ and frame_ then still hold the last one.
bool FfmpegVideoDecoder::DecodeFrame(bool changed) {
  if (!Ready()) return false;
  for (;;) {
    const int received = avcodec_receive_frame(codec_, next_);
    if (received == 0) {
      // A picture that cannot be shown is dropped before it is counted, so it takes up no play
      // time.
      if (!IsPlanar420(next_->format) || next_->width <= 0 || next_->height <= 0) {
        av_frame_unref(next_);
        continue;
      }
      // The old picture is released only once a new one has arrived, which is why a failed decode
      // leaves it on show.
      std::swap(current_, next_);
      av_frame_unref(next_);
      frame_.width = current_->width;
      frame_.height = current_->height;
      frame_.pixelFormat = 2;
      frame_.yPlane = current_->data[0];
      frame_.cbPlane = current_->data[1];
      frame_.crPlane = current_->data[2];
      frame_.yStride = current_->linesize[0];
      frame_.cbStride = current_->linesize[1];
      frame_.crStride = current_->linesize[2];
      // Taken before the count goes up, so the first picture is at 0; at 25 frames a second, the
      // one decoded after 50 others is at 2.0 seconds.
      frame_.time = static_cast<double>(framesDecoded_) / frameRate_;
      ++framesDecoded_;
      frameChanged_ = changed;
      hasFrame_ = true;
      return true;
    }
    if (received != AVERROR(EAGAIN)) return false;
    if (demuxEnded_) {
      // The decoder still holds the last picture: drain it once.
      if (decoderDrained_) return false;
      decoderDrained_ = true;
      if (avcodec_send_packet(codec_, nullptr) < 0) return false;
      continue;
    }
    // A read error is treated like the end of the file: what the codec still holds is drained and
    // shown.
    if (av_read_frame(format_, packet_) < 0) {
      demuxEnded_ = true;
      continue;
    }
    // The codec has just asked for input, so it has room; a packet it rejects is passed over and
    // reading goes on.
    if (packet_->stream_index == streamIndex_) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
}

double FfmpegVideoDecoder::NextFrameTime() const { return static_cast<double>(framesDecoded_) / frameRate_; }

double FfmpegVideoDecoder::SecondsToNextFrame() const {
  // 0 also stands for paused, finished or not open, so it does not by itself mean that a frame is
  // due.
  if (!Ready() || !playing_ || finished_ || !(frameRate_ > 0.0)) return 0.0;
  const double due = NextFrameTime() - elapsed_;
  return due > 0.0 ? due : 0.0;
}

void FfmpegVideoDecoder::Update(float dt) {
  // Written as a negated comparison so that a NaN step is refused too and cannot spoil elapsed_.
  if (!Ready() || !playing_ || finished_ || !(dt > 0.0f)) return;
  elapsed_ += static_cast<double>(dt);
  // A long step decodes several pictures and leaves the last in Frame(). At 25 frames a second, a
  // step of 0.1 from the start decodes those due at 0.04 and 0.08; the one at 0.12 waits, slack
  // aside.
  while (NextFrameTime() <= elapsed_ + kFrameDueSlack) {
    if (!DecodeFrame(true)) {
      playing_ = false;
      finished_ = true;
      return;
    }
  }
}

void FfmpegVideoDecoder::Play() {
  if (!Ready()) return;
  // After the end, playing starts over; after a pause it goes on from the same picture and time.
  if (finished_) {
    playing_ = false;
    finished_ = false;
    RestartFromTheStart();
  }
  playing_ = true;
}

void FfmpegVideoDecoder::Pause() { playing_ = false; }

void FfmpegVideoDecoder::Rewind() {
  if (!Ready()) return;
  playing_ = false;
  finished_ = false;
  RestartFromTheStart();
}

void FfmpegVideoDecoder::RestartFromTheStart() {
  ResetStreams();
  // A stream that decodes nothing from its start again keeps its last picture
  // on show, as the picture of the start: the clock never runs behind it, and
  // the first update ends the video.
  if (!DecodeFrame(true) && hasFrame_) frame_.time = 0.0;
  // The clock returns to 0 together with the frame count, since Update compares the two; an old
  // clock would make it rush through pictures to catch up.
  elapsed_ = 0.0;
}

// Reading clears the flag, so one caller should own it; several pictures decoded in one update are
// reported once.
bool FfmpegVideoDecoder::TakeFrameChanged() {
  const bool changed = frameChanged_;
  frameChanged_ = false;
  return changed;
}

const VideoFrame* FfmpegVideoDecoder::Frame() const { return hasFrame_ ? &frame_ : nullptr; }

std::unique_ptr<IVideoDecoder> CreateVideoDecoder(const std::string& path) {
  auto decoder = std::make_unique<FfmpegVideoDecoder>();
  if (!decoder->Open(path)) return nullptr;
  return decoder;
}

}  // namespace qx::video
