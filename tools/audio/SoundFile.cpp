#include "audio/SoundFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Wave.h"

namespace sonavo::tools {
namespace {

constexpr float vorbisQuality = 0.5f;
constexpr float fullScale = 32767;

class OggEncoder {
public:
    explicit OggEncoder(int rate) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, rate, vorbisQuality) != 0) {
            throw std::runtime_error("Vorbis cannot encode at " + std::to_string(rate) + " Hz");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);
    }

    ~OggEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    Bytes Encode(std::span<const float> signal) {
        constexpr std::size_t blockSize = 4096;
        WriteHeaders();
        for (std::size_t start = 0; start < signal.size(); start += blockSize) {
            WriteSamples(signal.subspan(start, std::min(blockSize, signal.size() - start)));
        }
        WriteSamples({});  // ends the stream
        FlushPages();
        return std::move(file_);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        FlushPages();
    }

    void WriteSamples(std::span<const float> samples) {
        const int count = std::ssize(samples);
        std::ranges::copy(samples, vorbis_analysis_buffer(&state_, count)[0]);
        vorbis_analysis_wrote(&state_, count);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            file_.insert(file_.end(), page.header, page.header + page.header_len);
            file_.insert(file_.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    Bytes file_;
};

std::vector<int16_t> Quantize(std::span<const float> signal) {
    std::vector<int16_t> samples;
    for (const float sample : signal) samples.push_back(static_cast<int16_t>(std::lround(sample * fullScale)));
    return samples;
}

}  // namespace

void WriteSound(const Path& file, std::span<const float> signal, int fileRate) {
    const Signal samples = Resample(signal, sampleRate, fileRate);
    if (!std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; })) {
        throw std::runtime_error(file.string() + " would clip");
    }
    const Bytes content =
        file.extension() == ".ogg" ? OggEncoder(fileRate).Encode(samples) : EncodeWave(Quantize(samples), fileRate);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (ReplaceFile(file, content, FileModeEnum::readableByAll) != WriteResultEnum::done) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Signal ReadWaveSignal(const Path& file) {
    const auto decoded = DecodeWave(ReadFile(file, largestWaveFile).value_or(Bytes()));
    const PcmRec* pcm = std::get_if<PcmRec>(&decoded);
    if (!pcm) throw std::runtime_error("cannot read " + file.string());
    Signal signal(pcm->Samples.size() / pcm->Channels);
    for (std::size_t i = 0; i < signal.size() * pcm->Channels; ++i) {
        signal[i / pcm->Channels] += pcm->Samples[i] / (fullScale * pcm->Channels);
    }
    return Resample(signal, pcm->Rate, sampleRate);
}

}  // namespace sonavo::tools
