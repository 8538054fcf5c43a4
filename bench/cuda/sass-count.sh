#!/usr/bin/env bash
# What NVIDIA's own compiler makes of the kernel's hashing: bench/cuda/blake3_pow.cu compiled
# by nvcc and ptxas for each architecture given (default sm_75 sm_86 sm_89 sm_120), its SASS
# listed by cuobjdump, and the nonce loop (the backward branch that spans the most
# instructions) counted along its straight path: forward branches inside the loop are followed
# (they skip rare work), the others fallen through. Prints one Markdown row per architecture:
# instructions per nonce and their mix (rotations: SHF.L.W/SHF.R.W of one register; IADD3 with
# three inputs; LOP3 with three inputs; IMAD, which adds on the multiply-add pipe), and the
# registers ptxas allocated. A measurement tool; it runs nothing on a GPU.
#
#   bench/cuda/sass-count.sh [sm_86 ...]
#   VL_CUDA_ROTATION=1 bench/cuda/sass-count.sh   # the rotations as the Vulkan modules write
#                                                 # them (see blake3_pow_rounds.h)
#
# Needs nvcc (the CUDA toolkit) and cuobjdump: the toolkit's, or PyPI's nvidia-cuda-cuobjdump
# (pip install --target DIR nvidia-cuda-cuobjdump; CUOBJDUMP=DIR/nvidia/cu13/bin/cuobjdump).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
nvcc=${NVCC:-nvcc}
cuobjdump=${CUOBJDUMP:-cuobjdump}
command -v "$nvcc" >/dev/null || { echo "sass-count: nvcc not found" >&2; exit 2; }
command -v "$cuobjdump" >/dev/null || { echo "sass-count: cuobjdump not found (see the script's head)" >&2; exit 2; }
architectures=("$@")
[ ${#architectures[@]} -gt 0 ] || architectures=(sm_75 sm_86 sm_89 sm_120)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "nvcc: $("$nvcc" --version | tail -2 | head -1); rotations: VL_CUDA_ROTATION=${VL_CUDA_ROTATION:-0}; additions: VL_CUDA_ADDS=${VL_CUDA_ADDS:-0}"
echo
echo "| architecture | instructions | per nonce | SHF rotations | other SHF | IADD3 (3 inputs) | IADD3 (2) | LOP3 (3 inputs) | LOP3 (2) | IMAD | other | registers |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for arch in "${architectures[@]}"; do
    "$nvcc" -arch="$arch" -cubin -O3 -Xptxas -v -DVL_CUDA_ROTATION="${VL_CUDA_ROTATION:-0}" -DVL_CUDA_ADDS="${VL_CUDA_ADDS:-0}" \
        -o "$work/$arch.cubin" "$here/blake3_pow.cu" \
        2>"$work/$arch.ptxas"
    registers=$(grep -o 'Used [0-9]* registers' "$work/$arch.ptxas" | head -1 | grep -o '[0-9]*' || echo "?")
    "$cuobjdump" -sass "$work/$arch.cubin" >"$work/$arch.sass"
    awk -v arch="$arch" -v registers="$registers" '
        function hex(text,    value, k) {  # "0x54b0" or "54b0"
            sub(/^0x/, "", text)
            value = 0
            for (k = 1; k <= length(text); k++) value = value * 16 + index("0123456789abcdef", substr(text, k, 1)) - 1
            return value
        }
        # "/*0650*/   @!P1 BRA 0x54b0 ;": the address, then the instruction up to ";".
        match($0, /\/\*[0-9a-f]+\*\/ +[^;]*;/) {
            text = substr($0, RSTART, RLENGTH - 1)
            address = hex(substr(text, 3, index(text, "*/") - 3))
            text = substr(text, index(text, "*/") + 2)
            sub(/^ +/, "", text)
            if (text ~ /^@/) sub(/^@!?[A-Z]*[0-9T]+ +/, "", text)
            n = split(text, word, /[ ,]+/)
            at[count] = address
            line[count] = text
            target[count] = (word[1] == "BRA" && word[2] ~ /^0x/) ? hex(word[2]) : -1
            index_of[address] = count
            count++
        }
        END {
            # The nonce loop: the backward branch spanning the most instructions.
            best = -1
            for (i = 0; i < count; i++) {
                if (target[i] >= 0 && target[i] <= at[i] && (target[i] in index_of)) {
                    span = i - index_of[target[i]]
                    if (span > best) { best = span; first = index_of[target[i]]; last = i }
                }
            }
            if (best < 0) { printf "| %s | %d | no loop | | | | | | | | | %s |\n", arch, count, registers; exit }
            i = first
            while (i <= last) {
                n = split(line[i], word, /[ ,]+/)
                split(word[1], part, ".")
                op = part[1]
                path++
                if (op == "SHF") {
                    # SHF.L.W.U32.HI Rd, Ra, n, Rb: a rotation when Ra and Rb are one register
                    if (word[3] == word[5] && word[3] != "RZ") rot++; else shf++
                } else if (op == "IADD3") {
                    if (word[3] != "RZ" && word[4] != "RZ" && word[5] != "RZ") add3++; else add2++
                } else if (op == "LOP3") {
                    if (word[3] != "RZ" && word[4] != "RZ" && word[5] != "RZ") lop3++; else lop2++
                } else if (op == "IMAD") {
                    imad++
                } else {
                    other++
                }
                t = target[i]
                if (t > at[i] && t <= at[last] && (t in index_of)) i = index_of[t]; else i++
            }
            printf "| %s | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %s |\n", arch, count,
                path, rot, shf, add3, add2, lop3, lop2, imad, other, registers
        }' "$work/$arch.sass"
done
