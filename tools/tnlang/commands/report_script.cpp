/*
 * Holds the page's style sheet and filter script, and builds the Content-Security-Policy that
 * admits these two and no other inline style or script. The policy names each by the base64 of its
 * SHA-256 digest, computed at run time from the same constants that page() writes out. An edit to
 * either text therefore changes its hash along with it, with no stored value to update. The hash
 * and the encoding are implemented here and keep no state between calls.
 */
#include "tnlang/commands/report_script.hpp"

#include <array>
#include <cstdint>

namespace tnlang::cli::report {

// The hash covers the whole literal, including the newline after its opening mark and the one
// before its end. The classes w0 to w20 are the steps bar() computes, at 5% a step, so a change in
// the number of steps must be made in both places. The rules for tr.fuzzy, tr.no-entry and the
// like use the words of state_name().
const std::string_view page_style = R"css(
body { font-family: sans-serif; margin: 1em; color: #111; background: #fff; }
h1 { font-size: 1.3em; }
dl.facts { display: grid; grid-template-columns: max-content auto; gap: 0.2em 1em; }
dl.facts dt { font-weight: bold; }
ul.counts { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 0.5em 1.5em; }
ul.counts .refused { color: #a00; font-weight: bold; }
figure { margin: 1em 0; }
figcaption { font-weight: bold; margin-bottom: 0.3em; }
svg text { font-size: 10px; font-family: sans-serif; }
.pictures { display: flex; flex-wrap: wrap; gap: 0 2em; }
form.filters { display: flex; flex-wrap: wrap; gap: 0.5em 1em; margin: 1em 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.4em; vertical-align: top; text-align: left; }
thead th { position: sticky; top: 0; background: #eee; }
td.text, td.preview, td.previous { white-space: pre-wrap; }
tr.fuzzy td.state { background: #fff3c4; }
tr.untranslated td.state, tr.no-entry td.state, tr.missing td.state { background: #fde0e0; }
tr.refused td.label { background: #f9b3b3; }
tr:target { outline: 3px solid #36c; }
.previous del { color: #666; }
ul.findings { margin: 0; padding-left: 1.1em; }
ul.findings b { font-family: monospace; }
.refusal { color: #a00; }
.bar { display: block; width: 6em; height: 4px; background: #ddd; margin-top: 0.3em; }
.bar i { display: block; height: 100%; background: #3a7d44; }
.bar i.high { background: #c0392b; }
.size { font-size: 0.8em; white-space: nowrap; }
.w0 { width: 0%; } .w1 { width: 5%; } .w2 { width: 10%; } .w3 { width: 15%; } .w4 { width: 20%; } .w5 { width: 25%; }
.w6 { width: 30%; } .w7 { width: 35%; } .w8 { width: 40%; } .w9 { width: 45%; } .w10 { width: 50%; } .w11 { width: 55%; }
.w12 { width: 60%; } .w13 { width: 65%; } .w14 { width: 70%; } .w15 { width: 75%; } .w16 { width: 80%; } .w17 { width: 85%; }
.w18 { width: 90%; } .w19 { width: 95%; } .w20 { width: 100%; }
.note { color: #555; font-style: italic; }
)css";

// Filters by state, rule, label range and free text, kept in the address
// ("#state=fuzzy&rule=caption-colon") so that a link shows what its sender
// saw; an address that names a row ("#label-130") is left to the browser.
const std::string_view filter_script = R"js(
"use strict";
(function () {
  const form = document.getElementById("filters");
  const rows = Array.from(document.querySelectorAll("#rows tbody tr"));
  const shown = document.getElementById("shown");
  const keys = ["state", "rule", "range", "q"];
  form.hidden = false;
  function wanted() {
    const found = {};
    const hash = decodeURIComponent(location.hash.slice(1));
    if (hash.indexOf("=") < 0) return null;
    for (const part of hash.split("&")) {
      const at = part.indexOf("=");
      if (at > 0 && keys.indexOf(part.slice(0, at)) >= 0) found[part.slice(0, at)] = part.slice(at + 1);
    }
    return found;
  }
  function apply(filter) {
    const text = (filter.q || "").toLowerCase();
    let count = 0;
    for (const row of rows) {
      const show = (!filter.state || row.dataset.state === filter.state) &&
        (!filter.rule || row.dataset.rules.split(" ").indexOf(filter.rule) >= 0) &&
        (!filter.range || row.dataset.range === filter.range) &&
        (!text || row.textContent.toLowerCase().indexOf(text) >= 0);
      row.hidden = !show;
      if (show) count++;
    }
    shown.textContent = count + " of " + rows.length + " rows shown";
  }
  function fromAddress() {
    const filter = wanted();
    if (filter === null) return;
    for (const key of keys) form.elements[key].value = filter[key] || "";
    apply(filter);
  }
  function fromForm() {
    const filter = {};
    const parts = [];
    for (const key of keys) {
      const value = form.elements[key].value;
      if (value) { filter[key] = value; parts.push(key + "=" + encodeURIComponent(value)); }
    }
    const address = parts.length ? "#" + parts.join("&") : location.pathname + location.search;
    history.replaceState(null, "", address);
    apply(filter);
  }
  form.addEventListener("input", fromForm);
  form.addEventListener("change", fromForm);
  form.addEventListener("submit", function (event) { event.preventDefault(); });
  window.addEventListener("hashchange", fromAddress);
  fromAddress();
})();
)js";

namespace {

// SHA-256's table, one word for each of the 64 rounds. Values and order are fixed by the standard:
// a single changed digit gives other digests, and browsers would then refuse the style sheet and
// the script.
constexpr std::array<std::uint32_t, 64> round_constants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// n must be from 1 to 31, because a shift by 32 is undefined for a 32-bit value. The calls here
// use fixed amounts from 2 to 25.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Packs three bytes into 24 bits and writes them as four digits of 6 bits. The two bytes of "Ma"
// give the group 4D6100, whose digits 19, 22 and 4 are "TWE", and "=" stands for the absent third
// byte. Empty input gives an empty string; a digest of 32 bytes gives 44 characters.
std::string base64(std::string_view bytes)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned char matters: where char is signed, a byte of 0x80 or more would
        // otherwise extend its sign over the upper bits of the group.
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(group >> 18) & 63];
        out += digits[(group >> 12) & 63];
        // The third digit needs a second byte and the fourth a third one. Without them "=" fills
        // the place, so that the length stays a multiple of four.
        out += i + 1 < bytes.size() ? digits[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[group & 63] : '=';
    }
    return out;
}

} // namespace

// Returns the digest as 32 raw bytes, not as hexadecimal, ready for base64(). The string may hold
// NULs, so use its size and not c_str().
std::string sha256(std::string_view bytes)
{
    std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string message(bytes);
    // Taken from the input before padding, as the length field must not count the padding. The
    // cast comes before the multiplication so that it is done in 64 bits even where size_t is 32.
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // Padding is a byte 80, zeros up to 56 modulo 64, and the length in 8 bytes, which ends on a
    // whole block. An input of 3 bytes gets 52 zeros and fills one block; one of 56 bytes has no
    // room left for the length and runs on to 120 + 8 = 128, two blocks.
    message += '\x80';
    while (message.size() % 64 != 56)
        message += '\0';
    // The length goes in with its highest byte first, as the standard has it.
    for (int shift = 56; shift >= 0; shift -= 8)
        message += static_cast<char>((bits >> shift) & 0xff);
    for (std::size_t block = 0; block < message.size(); block += 64) {
        // Zeroed because the first 16 words are built by shifting bytes into them. Shifting reads
        // them as big-endian whatever the machine's own byte order.
        std::array<std::uint32_t, 64> w{};
        for (int i = 0; i < 16; ++i)
            for (int b = 0; b < 4; ++b)
                w[i] = (w[i] << 8) | static_cast<unsigned char>(message[block + 4 * i + b]);
        for (int i = 16; i < 64; ++i) {
            // These two mixes end in a plain shift, unlike the s0 and s1 of the rounds below,
            // which use three rotations. The pairs share their names but are not interchangeable.
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // The rounds work on a copy, since the state from before the block is added back to the
        // result afterwards.
        auto v = h;
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
            const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + choice + round_constants[i] + w[i];
            const std::uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
            const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            // The new array is built in full from the old v before it is assigned, so no element
            // is overwritten too early. The sums wrap modulo 2^32, which the algorithm expects and
            // unsigned arithmetic guarantees.
            v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (int i = 0; i < 8; ++i)
            h[i] += v[i];
    }
    // Writes each word with its highest byte first, so the digest does not depend on the machine's
    // byte order.
    std::string digest;
    for (const std::uint32_t word : h)
        for (int shift = 24; shift >= 0; shift -= 8)
            digest += static_cast<char>((word >> shift) & 0xff);
    return digest;
}

// The single quotes belong to the policy's syntax: without them a browser would not read the value
// as a hash. page() escapes them for the attribute.
std::string hash_source(std::string_view text) { return "'sha256-" + base64(sha256(text)) + "'"; }

// Refuses what it does not name, so the page can load nothing from elsewhere. base-uri and
// form-action are spelled out because default-src does not cover them. A hash admits a style
// element but not a style attribute, which is why bar() sets its width through classes.
std::string content_security_policy()
{
    return "default-src 'none'; style-src " + hash_source(page_style) + "; script-src " +
           hash_source(filter_script) + "; img-src 'none'; base-uri 'none'; form-action 'none'";
}

} // namespace tnlang::cli::report
