block.u 0 L2 [] -> {
      r4      = s2r sr[0x25]                                   // delay=5 wr:0
      r5      = s2r sr[0x21]                                   // delay=1 wr:1
      r4      = iadd3 r4 c[0x0][0x0] rZ                        // delay=6 wt=000001
      r4      = shf.l.w.i32 r4 rZ 0x8                          // delay=6
      r5      = iadd3 r4 r5 rZ                                 // delay=1 wt=000010
      ur0     = mov 0x1                                        // delay=1
      ur2     = ldc.b32 c[0x1][+0x0]                           // delay=1 wr:0
      ur3     = ldc.b32 c[0x1][+0x4]                           // delay=11 wr:1
      ur4     = mov ur2                                        // delay=1 wt=000001
      ur5     = mov ur3                                        // delay=12 wt=000010
      r6      = mov cx[ur4..6][0x6c]                           // delay=6
      r6      = imnmx.u32 r6 0x1 pT                            // delay=1
      p4      = isetp.lt.u32 r5 cx[ur4..6][0x6c]               // delay=11
      b0      = bclear                                         // delay=1
      b0      = bssy b0 pT L0                                  // delay=1
@!p4            bra L1                                         // delay=1
} -> [1, 140]
block 1 L4 [0] -> {
      r7      = mov 0x510e527f                                 // delay=6
      r7      = imad r6 0x6a09e667 r7                          // delay=6
      r7      = imad r7 r6 cx[ur2..4][0x0]                     // delay=6
      r8      = shf.r.w.u64 r7 r7 0x10                         // delay=6
      r9      = imad r6 0x6a09e667 r8                          // delay=6
      r10     = lop3.LUT[0x3c] r9 0x510e527f rZ                // delay=6
      r10     = shf.r.w.u64 r10 r10 0xc                        // delay=6
      r7      = imad r7 r6 r10                                 // delay=6
      r7      = imad r7 r6 cx[ur2..4][0x4]                     // delay=6
      r8      = lop3.LUT[0x3c] r8 r7 rZ                        // delay=6
      r8      = shf.r.w.u64 r8 r8 0x8                          // delay=6
      r9      = imad r9 r6 r8                                  // delay=6
      r10     = lop3.LUT[0x3c] r10 r9 rZ                       // delay=6
      r10     = shf.r.w.u64 r10 r10 0x7                        // delay=1
      r11     = mov 0x9b05688c                                 // delay=6
      r11     = imad r6 0xbb67ae85 r11                         // delay=6
      r11     = imad r11 r6 cx[ur2..4][0x8]                    // delay=6
      r12     = shf.r.w.u64 r11 r11 0x10                       // delay=6
      r13     = imad r6 0xbb67ae85 r12                         // delay=6
      r14     = lop3.LUT[0x3c] r13 0x9b05688c rZ               // delay=6
      r14     = shf.r.w.u64 r14 r14 0xc                        // delay=6
      r11     = imad r11 r6 r14                                // delay=6
      r11     = imad r11 r6 cx[ur2..4][0xc]                    // delay=6
      r12     = lop3.LUT[0x3c] r12 r11 rZ                      // delay=6
      r12     = shf.r.w.u64 r12 r12 0x8                        // delay=6
      r13     = imad r13 r6 r12                                // delay=6
      r14     = lop3.LUT[0x3c] r14 r13 rZ                      // delay=6
      r14     = shf.r.w.u64 r14 r14 0x7                        // delay=1
      r15     = mov 0x1f83d9ab                                 // delay=6
      r15     = imad r6 0x3c6ef372 r15                         // delay=6
      r15     = imad r15 r6 cx[ur2..4][0x10]                   // delay=6
      r16     = lop3.LUT[0x3c] r15 0x40 rZ                     // delay=6
      r16     = shf.r.w.u64 r16 r16 0x10                       // delay=6
      r17     = imad r6 0x3c6ef372 r16                         // delay=6
      r18     = lop3.LUT[0x3c] r17 0x1f83d9ab rZ               // delay=6
      r18     = shf.r.w.u64 r18 r18 0xc                        // delay=6
      r15     = imad r15 r6 r18                                // delay=6
      r15     = imad r15 r6 cx[ur2..4][0x14]                   // delay=6
      r16     = lop3.LUT[0x3c] r16 r15 rZ                      // delay=6
      r16     = shf.r.w.u64 r16 r16 0x8                        // delay=6
      r17     = imad r17 r6 r16                                // delay=6
      r18     = lop3.LUT[0x3c] r18 r17 rZ                      // delay=6
      r18     = shf.r.w.u64 r18 r18 0x7                        // delay=1
      r19     = mov 0x5be0cd19                                 // delay=6
      r19     = imad r6 0xa54ff53a r19                         // delay=6
      r19     = imad r19 r6 cx[ur2..4][0x18]                   // delay=6
      r20     = lop3.LUT[0x3c] r19 0x1 rZ                      // delay=6
      r20     = shf.r.w.u64 r20 r20 0x10                       // delay=6
      r21     = imad r6 0xa54ff53a r20                         // delay=6
      r22     = lop3.LUT[0x3c] r21 0x5be0cd19 rZ               // delay=6
      r22     = shf.r.w.u64 r22 r22 0xc                        // delay=6
      r19     = imad r19 r6 r22                                // delay=6
      r19     = imad r19 r6 cx[ur2..4][0x1c]                   // delay=6
      r20     = lop3.LUT[0x3c] r20 r19 rZ                      // delay=6
      r20     = shf.r.w.u64 r20 r20 0x8                        // delay=6
      r21     = imad r21 r6 r20                                // delay=6
      r22     = lop3.LUT[0x3c] r22 r21 rZ                      // delay=6
      r22     = shf.r.w.u64 r22 r22 0x7                        // delay=1
      r7      = imad r7 r6 r14                                 // delay=6
      r7      = imad r7 r6 cx[ur2..4][0x20]                    // delay=6
      r20     = lop3.LUT[0x3c] r20 r7 rZ                       // delay=6
      r20     = shf.r.w.u64 r20 r20 0x10                       // delay=6
      r17     = imad r17 r6 r20                                // delay=6
      r14     = lop3.LUT[0x3c] r14 r17 rZ                      // delay=6
      r14     = shf.r.w.u64 r14 r14 0xc                        // delay=6
      r7      = imad r7 r6 r14                                 // delay=6
      r7      = imad r7 r6 cx[ur2..4][0x24]                    // delay=6
      r20     = lop3.LUT[0x3c] r20 r7 rZ                       // delay=6
      r20     = shf.r.w.u64 r20 r20 0x8                        // delay=6
      r17     = imad r17 r6 r20                                // delay=6
      r14     = lop3.LUT[0x3c] r14 r17 rZ                      // delay=6
      r14     = shf.r.w.u64 r14 r14 0x7                        // delay=1
      r19     = imad r19 r6 r10                                // delay=6
      r19     = imad r19 r6 cx[ur2..4][0x38]                   // delay=6
      r16     = lop3.LUT[0x3c] r16 r19 rZ                      // delay=6
      r16     = shf.r.w.u64 r16 r16 0x10                       // delay=6
      r13     = imad r13 r6 r16                                // delay=6
      r10     = lop3.LUT[0x3c] r10 r13 rZ                      // delay=6
      r10     = shf.r.w.u64 r10 r10 0xc                        // delay=6
      r19     = imad r19 r6 r10                                // delay=6
      r19     = imad r19 r6 cx[ur2..4][0x3c]                   // delay=6
      r16     = lop3.LUT[0x3c] r16 r19 rZ                      // delay=6
      r16     = shf.r.w.u64 r16 r16 0x8                        // delay=6
      r13     = imad r13 r6 r16                                // delay=6
      r10     = lop3.LUT[0x3c] r10 r13 rZ                      // delay=6
      r10     = shf.r.w.u64 r10 r10 0x7                        // delay=1
      p4      = isetp.ne.i32 rZ cx[ur2..4][0x70]               // delay=13
@!p4            bra L3                                         // delay=1
} -> [2, 138]
block 2 L6 [1] -> {
      p4 null = plop3 pT pF pT LUT[0xcc] LUT[0x0]              // delay=1
      p5 null = plop3 pT pT pT LUT[0xcc] LUT[0x0]              // delay=1
      r5      = imad r5 cx[ur2..4][0x70] rZ                    // delay=1
      r23     = iadd3 r4 0x100 rZ                              // delay=6
      r23     = imnmx.u32 r23 cx[ur2..4][0x6c] pT              // delay=6
      r23     = imad r23 cx[ur2..4][0x70] rZ                   // delay=1
      r24     = mov 0xffffffff                                 // delay=1
      r25     = mov cx[ur2..4][0x60]                           // delay=6
      r4      = imad r4 cx[ur2..4][0x70] r25                   // delay=6
      p6      = isetp.lt.u32 r4 cx[ur2..4][0x60]               // delay=4
      r4      = i2f.f32.u32.re cx[ur2..4][0x6c]                // delay=6 wr:0
      r4      = mufu.rcp r4                                    // delay=6 wt=000001 wr:0
      r4      = fmul.ftz r4 0x4f7ffffe                         // delay=6 wt=000001
      r4      = f2i.u32.f32.rz.ftz r4                          // delay=6 wr:0
      r25     = imad r4 cx[ur2..4][0x6c] rZ                    // delay=6 wt=000001
      r25     = iadd3 rZ -r25 rZ                               // delay=6
      r26..28 = imad64 r4 r25 rZ                               // delay=6
      r4      = iadd3 r4 r27 rZ                                // delay=6
      r26..28 = imad64 r4 0xffffffff rZ                        // delay=6
      r4      = imad r27 cx[ur2..4][0x6c] rZ                   // delay=6
      r4      = iadd3 -r4 0xffffffff rZ                        // delay=2
      r25     = sel !p1 rZ 0xffffffff                          // delay=4
      p1      = isetp.ge.u32 r4 cx[ur2..4][0x6c]               // delay=7
      r26     = iadd3 r27 0x1 rZ                               // delay=6
      r26     = sel p1 r26 r27                                 // delay=4
      r27     = iadd3 r4 -cx[ur2..4][0x6c] rZ                  // delay=6
      r4      = sel p1 r27 r4                                  // delay=6
      p1      = isetp.ge.u32 r4 cx[ur2..4][0x6c]               // delay=7
      r4      = iadd3 r26 0x1 rZ                               // delay=6
      r4      = sel p1 r4 r26                                  // delay=6
      p1      = isetp.ge.u32 r4 cx[ur2..4][0x70]               // delay=13
@!p1            bra L5                                         // delay=1
} -> [3, 4]
block 3 L8 [2] -> {
      r4      = mov cx[ur2..4][0x60]                           // delay=6
      r4      = iadd3 r23 0xffffffff r4                        // delay=6
      p1      = isetp.lt.u32 r4 cx[ur2..4][0x60]               // delay=13
      p1 null = plop3 p1 p6 pT LUT[0xc3] LUT[0x0]              // delay=13
      r4      = sel !p1 rZ 0xffffffff                          // delay=5
                bra L7                                         // delay=1
} -> [5]
block 4 L5 [2] -> {
      p1 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r4      = sel !p1 rZ 0xffffffff                          // delay=5
                bra L7                                         // delay=1
} -> [5]
block 5 L7 [3, 4] -> {
      b1      = bclear                                         // delay=1
      b1      = bssy b1 pT L9                                  // delay=1
      p1      = isetp.ne.u32 rZ r4                             // delay=13
@!p1            bra L10                                        // delay=1
} -> [6, 71]
block 6 L12 [5] -> {
      r2      = mov cx[ur2..4][0x68]                           // delay=6
      p1      = isetp.lt.u32 r2 0x20                           // delay=13
@!p1            bra L11                                        // delay=1
} -> [7, 8]
block 7 L14 [6] -> {
      r2      = mov cx[ur2..4][0x68]                           // delay=6
      r2      = lop3.LUT[0xc0] r2 0xfffffff8 rZ                // delay=1
      r3      = mov cx[ur2..4][0x68]                           // delay=6
      r3      = lop3.LUT[0xc0] r3 0x7 rZ                       // delay=6
      r3      = shf.r.w.u32.hi rZ 0xff00 r3                    // delay=6
      r3      = prmt r3 [0x4440] rZ                            // delay=5
      r4      = bmsk.wrap rZ r2                                // delay=1
      r2      = shf.l.w.i32 r3 rZ r2                           // delay=6
      r24     = lop3.LUT[0xfc] r4 r2 rZ                        // delay=4
      r2      = mov rZ                                         // delay=5
                bra L13                                        // delay=1
} -> [9]
block 8 L11 [6] -> {
      r2      = mov rZ                                         // delay=5
                bra L13                                        // delay=1
} -> [9]
block 9 L13 [7, 8] -> {
      r3      = sel !p6 rZ 0x1                                 // delay=6
      r3      = iadd3 r3 cx[ur2..4][0x64] rZ                   // delay=1
      r4      = iadd3 r11 cx[ur2..4][0x28] r18                 // delay=6
      r8      = lop3.LUT[0x3c] r8 r4 rZ                        // delay=6
      r8      = shf.r.w.u64 r8 r8 0x10                         // delay=6
      r11     = iadd3 r21 r8 rZ                                // delay=6
      r18     = lop3.LUT[0x3c] r18 r11 rZ                      // delay=6
      r18     = shf.r.w.u64 r18 r18 0xc                        // delay=1
      r15     = imad r15 r6 r22                                // delay=6
      r15     = imad r15 r6 r3                                 // delay=6
      r12     = lop3.LUT[0x3c] r12 r15 rZ                      // delay=6
      r12     = shf.r.w.u64 r12 r12 0x10                       // delay=6
      r9      = imad r9 r6 r12                                 // delay=6
      r21     = lop3.LUT[0x3c] r22 r9 rZ                       // delay=6
      r21     = shf.r.w.u64 r21 r21 0xc                        // delay=6
      r15     = imad r15 r6 r21                                // delay=6
      r15     = imad r15 r6 cx[ur2..4][0x34]                   // delay=6
      r12     = lop3.LUT[0x3c] r12 r15 rZ                      // delay=6
      r12     = shf.r.w.u64 r12 r12 0x8                        // delay=6
      r9      = imad r9 r6 r12                                 // delay=6
      r21     = lop3.LUT[0x3c] r21 r9 rZ                       // delay=6
      r21     = shf.r.w.u64 r21 r21 0x7                        // delay=1
      b2      = bclear                                         // delay=1
      b2      = bssy b2 pT L15                                 // delay=1
      p1      = isetp.ne.u32 rZ r25                            // delay=12
                bra L16                                        // delay=1
} -> [10]
block 10 L16 [9, 70] -> {
      b3      = bclear                                         // delay=1
      b3      = bssy b3 pT L17                                 // delay=1
      r22     = lop3.LUT[0xc0] r2 0x3f rZ                      // delay=6
      p2      = isetp.eq.i32 r22 rZ                            // delay=13
@!p2            bra L18                                        // delay=1
} -> [11, 12]
block 11 L20 [10] -> {
      r22     = mov c[0x1][0x10]                               // delay=1
      r23     = mov c[0x1][0x14]                               // delay=6
      r22     = ld.global.a64.strong.sys.b32 [r22..24]         // delay=6 wr:0
      p2      = isetp.ne.i32 r22 rZ                            // delay=13 wt=000001
      r22     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L19                                        // delay=1
} -> [13]
block 12 L18 [10] -> {
      p2 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r22     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L19                                        // delay=1
} -> [13]
block 13 L19 [11, 12] -> {
      p2      = isetp.ne.u32 rZ r22                            // delay=13
@!p2            bra L21                                        // delay=1
} -> [14, 15]
block 14 L23 [13] -> {
      r0      = mov 0x4                                        // delay=1
      r1      = mov rZ                                         // delay=1
      r22     = mov rZ                                         // delay=1
      p1 null = plop3 pT p5 pT LUT[0xcc] LUT[0x0]              // delay=1
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r23     = sel !p0 rZ 0xffffffff                          // delay=1
      r25     = sel !p1 rZ 0xffffffff                          // delay=1
      r44     = mov r0                                         // delay=4
      r0      = mov r1                                         // delay=4
      r1      = mov r22                                        // delay=4
      r22     = mov r2                                         // delay=4
      r2      = mov r44                                        // delay=5
                bra L22                                        // delay=1
} -> [67]
block 15 L21 [13] -> {
                bra L24                                        // delay=1
} -> [16]
block 16 L24 [15] -> {
      r22     = iadd3 r5 cx[ur2..4][0x60] r2                   // delay=6
      r23     = iadd3 r4 r18 r22                               // delay=6
      r25     = lop3.LUT[0x3c] r8 r23 rZ                       // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r26     = iadd3 r11 r25 rZ                               // delay=6
      r27     = lop3.LUT[0x3c] r18 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r28     = imad r7 r6 r10                                 // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x8]                    // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r29     = imad r9 r6 r25                                 // delay=6
      r30     = lop3.LUT[0x3c] r10 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x18]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r14                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0xc]                    // delay=6
      r31     = lop3.LUT[0x3c] r12 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r13 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r14 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x28]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r34     = imad r15 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x1c]                   // delay=6
      r35     = lop3.LUT[0x3c] r16 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r17 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x0]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r37     = imad r19 r6 r21                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x10]                   // delay=6
      r38     = lop3.LUT[0x3c] r20 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r21 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x34]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x4]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 r22                                // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 r3                                 // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x24]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x38]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x3c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0xc]                    // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x10]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x28]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 r3                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x34]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x8]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x1c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x38]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x18]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x14]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x24]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x0]                    // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 r22                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x3c]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x4]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x28]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x1c]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 r3                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x24]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x38]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0xc]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x34]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x3c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x10]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x0]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 r22                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x8]                    // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x14]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x20]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x4]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x18]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 r3                                 // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x34]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x24]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 r22                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x3c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x28]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x38]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x1c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x8]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0xc]                    // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x0]                    // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x4]                    // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x18]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x10]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x24]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x38]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 r22                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x20]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 r3                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x3c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x4]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x34]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0xc]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x0]                    // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x28]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x8]                    // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x18]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x10]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x1c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 r22                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x3c]                   // delay=6
      r25     = lop3.LUT[0x3c] r25 r28 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r29     = imad r29 r6 r25                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r23     = imad r23 r6 r33                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x0]                    // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r32 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x4]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r34     = imad r34 r6 r27                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x24]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r34 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r37     = imad r37 r6 r39                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x18]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r26     = imad r26 r6 r38                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r26 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x38]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0xc                        // delay=6
      r28     = imad r28 r6 r33                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x28]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r33     = lop3.LUT[0x3c] r33 r36 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x8]                    // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x10                       // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 r3                                 // delay=6
      r25     = lop3.LUT[0x3c] r25 r23 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x8                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r26 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0xc]                    // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0xc                        // delay=6
      r34     = imad r34 r6 r39                                // delay=6
      r34     = imad r34 r6 cx[ur2..4][0x10]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r34 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r39     = lop3.LUT[0x3c] r39 r29 rZ                      // delay=6
      r39     = shf.r.w.u64 r39 r39 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x1c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x34]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r32     = imad r32 r6 r35                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r28     = lop3.LUT[0x3c] r28 r29 rZ                      // delay=3
      r23     = lop3.LUT[0x3c] r23 r32 rZ                      // delay=1
      r29     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=1
      r26     = lop3.LUT[0x3c] r37 r26 rZ                      // delay=1
      r25     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=4
      r30     = lop3.LUT[0x3c] r33 r31 rZ                      // delay=3
      r27     = lop3.LUT[0x3c] r27 r35 rZ                      // delay=1
      r31     = lop3.LUT[0x3c] r39 r38 rZ                      // delay=1
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x40]                   // delay=6
      r32     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r33     = imad r6 0x6a09e667 r32                         // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x44]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=1
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x48]                   // delay=6
      r34     = shf.r.w.u64 r23 r23 0x10                       // delay=6
      r35     = imad r6 0xbb67ae85 r34                         // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x4c]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x50]                   // delay=6
      r36     = lop3.LUT[0x3c] r29 0x1c rZ                     // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r37     = imad r6 0x3c6ef372 r36                         // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x54]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x58]                   // delay=6
      r38     = lop3.LUT[0x3c] r26 0xa rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r39     = imad r6 0xa54ff53a r38                         // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x48]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x58]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=1
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x4c]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x40]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x50]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x44]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x4c]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x50]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=1
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x48]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x58]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x54]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x40]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x44]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=1
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x4c]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x50]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x40]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x48]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x54]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x44]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x58]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=1
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x48]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x4c]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x40]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x44]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x58]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x50]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=1
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x44]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 cx[ur2..4][0x4c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r37     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x40]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r39     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r39 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x48]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x58]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r33     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r33 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x50]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r33     = imad r33 r6 r32                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r28     = imad r28 r6 r25                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r28 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r33     = imad r33 r6 r32                                // delay=1
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r23     = imad r23 r6 r30                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x40]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r23 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r35     = imad r35 r6 r34                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r35 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x44]                   // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r37     = imad r37 r6 r36                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r29     = imad r29 r6 r27                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r29 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r37     = imad r37 r6 r36                                // delay=1
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r26     = imad r26 r6 r31                                // delay=6
      r26     = imad r26 r6 cx[ur2..4][0x58]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r26 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r39     = imad r39 r6 r38                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r39 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r40     = imad r37 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r40 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r28     = imad r28 r6 r30                                // delay=6
      r28     = imad r28 r6 rZ                                 // delay=1
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x4c]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x10                       // delay=6
      r41     = imad r33 r6 r34                                // delay=6
      r31     = lop3.LUT[0x3c] r31 r41 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0xc                        // delay=6
      r29     = imad r29 r6 r31                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x50]                   // delay=6
      r34     = lop3.LUT[0x3c] r34 r29 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x8                        // delay=6
      r41     = imad r41 r6 r34                                // delay=6
      r42     = lop3.LUT[0x3c] r28 r41 rZ                      // delay=6
      r43     = lop3.LUT[0xc0] r42 r24 rZ                      // delay=6
      p2      = isetp.eq.i32 r43 rZ                            // delay=11
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L25                                 // delay=1
@!p2            bra L26                                        // delay=1
} -> [17, 60]
block 17 L29 [16] -> {
      r25     = lop3.LUT[0x3c] r25 r33 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=1
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r28     = lop3.LUT[0x3c] r38 r28 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r33     = imad r40 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r33 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x48]                   // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x10                       // delay=6
      r37     = imad r39 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0xc                        // delay=6
      r23     = imad r23 r6 r27                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r32     = lop3.LUT[0x3c] r32 r23 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x8                        // delay=6
      r37     = imad r37 r6 r32                                // delay=6
      r27     = lop3.LUT[0x3c] r27 r37 rZ                      // delay=6
      r27     = shf.r.w.u64 r27 r27 0x7                        // delay=1
      r31     = lop3.LUT[0x3c] r31 r41 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x7                        // delay=1
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x10                       // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0xc                        // delay=6
      r26     = imad r26 r6 r25                                // delay=6
      r26     = imad r26 r6 rZ                                 // delay=6
      r36     = lop3.LUT[0x3c] r36 r26 rZ                      // delay=6
      r36     = shf.r.w.u64 r36 r36 0x8                        // delay=6
      r35     = imad r35 r6 r36                                // delay=6
      r25     = lop3.LUT[0x3c] r25 r35 rZ                      // delay=6
      r25     = shf.r.w.u64 r25 r25 0x7                        // delay=3
      r23     = lop3.LUT[0x3c] r23 r35 rZ                      // delay=1
      r29     = lop3.LUT[0x3c] r29 r33 rZ                      // delay=1
      r26     = lop3.LUT[0x3c] r26 r37 rZ                      // delay=1
      r25     = lop3.LUT[0x3c] r25 r32 rZ                      // delay=1
      r30     = lop3.LUT[0x3c] r30 r34 rZ                      // delay=1
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=1
      r28     = lop3.LUT[0x3c] r31 r28 rZ                      // delay=4
      r31     = shf.l.w.i32 r42 rZ 0x18                        // delay=1
      r32     = lop3.LUT[0xc0] r42 0xff00 rZ                   // delay=6
      r32     = shf.l.w.i32 r32 rZ 0x8                         // delay=1
      r33     = shf.r.w.u32.hi rZ r42 0x8                      // delay=6
      r33     = lop3.LUT[0xc0] r33 0xff00 rZ                   // delay=6
      r31     = lop3.LUT[0xfe] r31 r33 r32                     // delay=4
      r32     = prmt r42 [0x4443] rZ                           // delay=6
      r31     = lop3.LUT[0xfc] r31 r32 rZ                      // delay=6
      r31     = flo r31                                        // delay=1 wr:0
      p2      = isetp.eq.i32 r42 rZ                            // delay=11
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L27                                 // delay=1
@!p2            bra L28                                        // delay=1 wt=000001
} -> [18, 19]
block 18 L31 [17] -> {
      r32     = shf.l.w.i32 r23 rZ 0x18                        // delay=1
      r33     = lop3.LUT[0xc0] r23 0xff00 rZ                   // delay=6
      r33     = shf.l.w.i32 r33 rZ 0x8                         // delay=1
      r34     = shf.r.w.u32.hi rZ r23 0x8                      // delay=6
      r34     = lop3.LUT[0xc0] r34 0xff00 rZ                   // delay=6
      r32     = lop3.LUT[0xfe] r32 r34 r33                     // delay=4
      r33     = prmt r23 [0x4443] rZ                           // delay=6
      r32     = lop3.LUT[0xfc] r32 r33 rZ                      // delay=6
      r32     = flo r32                                        // delay=6 wr:0
      r32     = iadd3 -r32 0x1f rZ                             // delay=5 wt=000001
                bra L30                                        // delay=1
} -> [20]
block 19 L28 [17] -> {
      r32     = mov rZ                                         // delay=5
                bra L30                                        // delay=1
} -> [20]
block 20 L30 [18, 19] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L27                                        // delay=1
      r31     = iadd3 -r31 0x1f r32                            // delay=3
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L32                                 // delay=1
@!p2            bra L33                                        // delay=1
} -> [21, 22]
block 21 L35 [20] -> {
      p2      = isetp.eq.i32 r23 rZ                            // delay=13
      r23     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L34                                        // delay=1
} -> [23]
block 22 L33 [20] -> {
      p2 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r23     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L34                                        // delay=1
} -> [23]
block 23 L34 [21, 22] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L32                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L36                                 // delay=1
      p2      = isetp.ne.u32 rZ r23                            // delay=13
@!p2            bra L37                                        // delay=1
} -> [24, 25]
block 24 L39 [23] -> {
      r23     = shf.l.w.i32 r29 rZ 0x18                        // delay=1
      r32     = lop3.LUT[0xc0] r29 0xff00 rZ                   // delay=6
      r32     = shf.l.w.i32 r32 rZ 0x8                         // delay=1
      r33     = shf.r.w.u32.hi rZ r29 0x8                      // delay=6
      r33     = lop3.LUT[0xc0] r33 0xff00 rZ                   // delay=6
      r23     = lop3.LUT[0xfe] r23 r33 r32                     // delay=4
      r32     = prmt r29 [0x4443] rZ                           // delay=6
      r23     = lop3.LUT[0xfc] r23 r32 rZ                      // delay=6
      r23     = flo r23                                        // delay=6 wr:0
      r23     = iadd3 -r23 0x1f rZ                             // delay=5 wt=000001
                bra L38                                        // delay=1
} -> [26]
block 25 L37 [23] -> {
      r23     = mov rZ                                         // delay=5
                bra L38                                        // delay=1
} -> [26]
block 26 L38 [24, 25] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L36                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L40                                 // delay=1
@!p2            bra L41                                        // delay=1
} -> [27, 28]
block 27 L43 [26] -> {
      p2      = isetp.eq.i32 r29 rZ                            // delay=13
      r29     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L42                                        // delay=1
} -> [29]
block 28 L41 [26] -> {
      p2 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r29     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L42                                        // delay=1
} -> [29]
block 29 L42 [27, 28] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L40                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L44                                 // delay=1
      p2      = isetp.ne.u32 rZ r29                            // delay=13
@!p2            bra L45                                        // delay=1
} -> [30, 31]
block 30 L47 [29] -> {
      r29     = shf.l.w.i32 r26 rZ 0x18                        // delay=1
      r32     = lop3.LUT[0xc0] r26 0xff00 rZ                   // delay=6
      r32     = shf.l.w.i32 r32 rZ 0x8                         // delay=1
      r33     = shf.r.w.u32.hi rZ r26 0x8                      // delay=6
      r33     = lop3.LUT[0xc0] r33 0xff00 rZ                   // delay=6
      r29     = lop3.LUT[0xfe] r29 r33 r32                     // delay=4
      r32     = prmt r26 [0x4443] rZ                           // delay=6
      r29     = lop3.LUT[0xfc] r29 r32 rZ                      // delay=6
      r29     = flo r29                                        // delay=6 wr:0
      r29     = iadd3 -r29 0x1f rZ                             // delay=5 wt=000001
                bra L46                                        // delay=1
} -> [32]
block 31 L45 [29] -> {
      r29     = mov rZ                                         // delay=5
                bra L46                                        // delay=1
} -> [32]
block 32 L46 [30, 31] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L44                                        // delay=1
      r23     = iadd3 r31 r23 r29                              // delay=3
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L48                                 // delay=1
@!p2            bra L49                                        // delay=1
} -> [33, 34]
block 33 L51 [32] -> {
      p2      = isetp.eq.i32 r26 rZ                            // delay=13
      r26     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L50                                        // delay=1
} -> [35]
block 34 L49 [32] -> {
      p2 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r26     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L50                                        // delay=1
} -> [35]
block 35 L50 [33, 34] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L48                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L52                                 // delay=1
      p2      = isetp.ne.u32 rZ r26                            // delay=13
@!p2            bra L53                                        // delay=1
} -> [36, 37]
block 36 L55 [35] -> {
      r26     = shf.l.w.i32 r25 rZ 0x18                        // delay=1
      r29     = lop3.LUT[0xc0] r25 0xff00 rZ                   // delay=6
      r29     = shf.l.w.i32 r29 rZ 0x8                         // delay=1
      r31     = shf.r.w.u32.hi rZ r25 0x8                      // delay=6
      r31     = lop3.LUT[0xc0] r31 0xff00 rZ                   // delay=6
      r26     = lop3.LUT[0xfe] r26 r31 r29                     // delay=4
      r29     = prmt r25 [0x4443] rZ                           // delay=6
      r26     = lop3.LUT[0xfc] r26 r29 rZ                      // delay=6
      r26     = flo r26                                        // delay=6 wr:0
      r26     = iadd3 -r26 0x1f rZ                             // delay=5 wt=000001
                bra L54                                        // delay=1
} -> [38]
block 37 L53 [35] -> {
      r26     = mov rZ                                         // delay=5
                bra L54                                        // delay=1
} -> [38]
block 38 L54 [36, 37] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L52                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L56                                 // delay=1
@!p2            bra L57                                        // delay=1
} -> [39, 40]
block 39 L59 [38] -> {
      p2      = isetp.eq.i32 r25 rZ                            // delay=13
      r25     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L58                                        // delay=1
} -> [41]
block 40 L57 [38] -> {
      p2 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r25     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L58                                        // delay=1
} -> [41]
block 41 L58 [39, 40] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L56                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L60                                 // delay=1
      p2      = isetp.ne.u32 rZ r25                            // delay=13
@!p2            bra L61                                        // delay=1
} -> [42, 43]
block 42 L63 [41] -> {
      r25     = shf.l.w.i32 r30 rZ 0x18                        // delay=1
      r29     = lop3.LUT[0xc0] r30 0xff00 rZ                   // delay=6
      r29     = shf.l.w.i32 r29 rZ 0x8                         // delay=1
      r31     = shf.r.w.u32.hi rZ r30 0x8                      // delay=6
      r31     = lop3.LUT[0xc0] r31 0xff00 rZ                   // delay=6
      r25     = lop3.LUT[0xfe] r25 r31 r29                     // delay=4
      r29     = prmt r30 [0x4443] rZ                           // delay=6
      r25     = lop3.LUT[0xfc] r25 r29 rZ                      // delay=6
      r25     = flo r25                                        // delay=6 wr:0
      r25     = iadd3 -r25 0x1f rZ                             // delay=5 wt=000001
                bra L62                                        // delay=1
} -> [44]
block 43 L61 [41] -> {
      r25     = mov rZ                                         // delay=5
                bra L62                                        // delay=1
} -> [44]
block 44 L62 [42, 43] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L60                                        // delay=1
      r23     = iadd3 r23 r26 r25                              // delay=3
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L64                                 // delay=1
@!p2            bra L65                                        // delay=1
} -> [45, 46]
block 45 L67 [44] -> {
      p2      = isetp.eq.i32 r30 rZ                            // delay=13
      r25     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L66                                        // delay=1
} -> [47]
block 46 L65 [44] -> {
      p2 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r25     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L66                                        // delay=1
} -> [47]
block 47 L66 [45, 46] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L64                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L68                                 // delay=1
      p2      = isetp.ne.u32 rZ r25                            // delay=13
@!p2            bra L69                                        // delay=1
} -> [48, 49]
block 48 L71 [47] -> {
      r25     = shf.l.w.i32 r27 rZ 0x18                        // delay=1
      r26     = lop3.LUT[0xc0] r27 0xff00 rZ                   // delay=6
      r26     = shf.l.w.i32 r26 rZ 0x8                         // delay=1
      r29     = shf.r.w.u32.hi rZ r27 0x8                      // delay=6
      r29     = lop3.LUT[0xc0] r29 0xff00 rZ                   // delay=6
      r25     = lop3.LUT[0xfe] r25 r29 r26                     // delay=4
      r26     = prmt r27 [0x4443] rZ                           // delay=6
      r25     = lop3.LUT[0xfc] r25 r26 rZ                      // delay=6
      r25     = flo r25                                        // delay=6 wr:0
      r25     = iadd3 -r25 0x1f rZ                             // delay=5 wt=000001
                bra L70                                        // delay=1
} -> [50]
block 49 L69 [47] -> {
      r25     = mov rZ                                         // delay=5
                bra L70                                        // delay=1
} -> [50]
block 50 L70 [48, 49] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L68                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L72                                 // delay=1
@!p2            bra L73                                        // delay=1
} -> [51, 52]
block 51 L75 [50] -> {
      p2      = isetp.eq.i32 r27 rZ                            // delay=13
      r26     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L74                                        // delay=1
} -> [53]
block 52 L73 [50] -> {
      p2 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r26     = sel !p2 rZ 0xffffffff                          // delay=5
                bra L74                                        // delay=1
} -> [53]
block 53 L74 [51, 52] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L72                                        // delay=1
      b5      = bclear                                         // delay=1
      b5      = bssy b5 pT L76                                 // delay=1
      p2      = isetp.ne.u32 rZ r26                            // delay=13
@!p2            bra L77                                        // delay=1
} -> [54, 55]
block 54 L79 [53] -> {
      r26     = shf.l.w.i32 r28 rZ 0x18                        // delay=1
      r27     = lop3.LUT[0xc0] r28 0xff00 rZ                   // delay=6
      r27     = shf.l.w.i32 r27 rZ 0x8                         // delay=1
      r29     = shf.r.w.u32.hi rZ r28 0x8                      // delay=6
      r29     = lop3.LUT[0xc0] r29 0xff00 rZ                   // delay=6
      r26     = lop3.LUT[0xfe] r26 r29 r27                     // delay=4
      r27     = prmt r28 [0x4443] rZ                           // delay=6
      r26     = lop3.LUT[0xfc] r26 r27 rZ                      // delay=6
      r26     = flo r26                                        // delay=6 wr:0
      r26     = iadd3 -r26 0x1f rZ                             // delay=5 wt=000001
                bra L78                                        // delay=1
} -> [56]
block 55 L77 [53] -> {
      r26     = mov rZ                                         // delay=5
                bra L78                                        // delay=1
} -> [56]
block 56 L78 [54, 55] -> {
                bsync b5 pT                                    // delay=1 yld
                nop L76                                        // delay=1
      r23     = iadd3 r23 r25 r26                              // delay=6
      p2      = isetp.ge.u32 r23 cx[ur2..4][0x68]              // delay=13
@!p2            bra L80                                        // delay=1
} -> [57, 58]
block 57 L82 [56] -> {
      r0      = mov 0x4                                        // delay=1
      p1 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=1
      p0 null = plop3 pT p5 pT LUT[0xcc] LUT[0x0]              // delay=12
      r1      = mov r3                                         // delay=1
      r23     = sel !p0 rZ 0xffffffff                          // delay=1
      r25     = sel !p1 rZ 0xffffffff                          // delay=1
      r44     = mov r0                                         // delay=4
      r0      = mov r1                                         // delay=4
      r1      = mov r22                                        // delay=4
      r22     = mov r44                                        // delay=5
                bra L81                                        // delay=1
} -> [61]
block 58 L80 [56] -> {
                bra L83                                        // delay=1
} -> [59]
block 59 L83 [58] -> {
      r22     = mov 0xffffffff                                 // delay=1
      r23     = sel !p0 rZ 0xffffffff                          // delay=1
      r25     = sel !p1 rZ 0xffffffff                          // delay=5
                bra L81                                        // delay=1
} -> [61]
block 60 L26 [16] -> {
      r22     = mov 0xffffffff                                 // delay=1
      r23     = sel !p0 rZ 0xffffffff                          // delay=1
      r25     = sel !p1 rZ 0xffffffff                          // delay=5
                bra L81                                        // delay=1
} -> [61]
block 61 L81 [57, 59, 60] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L25                                        // delay=1
      p0      = isetp.lt.u32 r22 0x6                           // delay=13
@!p0            bra L84                                        // delay=1
} -> [62, 63]
block.u 62 L85 [61] -> {
      r44     = mov r2                                         // delay=4
      r2      = mov r22                                        // delay=4
      r22     = mov r44                                        // delay=5
                bra L22                                        // delay=1
} -> [67]
block 63 L84 [61] -> {
      r22     = iadd3 r2 0x1 rZ                                // delay=6
      p0      = isetp.ge.u32 r22 cx[ur2..4][0x70]              // delay=13
@!p0            bra L86                                        // delay=1
} -> [64, 65]
block 64 L87 [63] -> {
      r22     = mov 0x4                                        // delay=1
      r0      = mov rZ                                         // delay=1
      r1      = mov rZ                                         // delay=1
      p1 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=1
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r23     = sel !p0 rZ 0xffffffff                          // delay=1
      r25     = sel !p1 rZ 0xffffffff                          // delay=1
      r44     = mov r2                                         // delay=4
      r2      = mov r22                                        // delay=4
      r22     = mov r44                                        // delay=5
                bra L22                                        // delay=1
} -> [67]
block 65 L86 [63] -> {
                bra L88                                        // delay=1
} -> [66]
block 66 L88 [65] -> {
      r2      = mov 0xffffffff                                 // delay=5
                bra L22                                        // delay=1
} -> [67]
block 67 L22 [14, 62, 64, 66] -> {
                bsync b3 pT                                    // delay=1 yld
                nop L17                                        // delay=1
      p0      = isetp.lt.u32 r2 0x5                            // delay=13
@!p0            bra L89                                        // delay=1
} -> [68, 70]
block.u 68 L91 [67] -> {
                bra L90                                        // delay=1
} -> [69]
block 69 L90 [68] -> {
                bsync b2 pT                                    // delay=1 yld
                nop L15                                        // delay=1
      r4      = mov r23                                        // delay=4
      r23     = mov r25                                        // delay=1
      r3      = mov r1                                         // delay=1
      r2      = mov r0                                         // delay=5
                bra L92                                        // delay=1
} -> [127]
block 70 L89 [67] -> {
      p0      = isetp.ne.u32 rZ r23                            // delay=1
      p1      = isetp.ne.u32 rZ r25                            // delay=7
      r2      = mov r22                                        // delay=5
                bra L16                                        // delay=1
} -> [10]
block 71 L10 [5] -> {
      b2      = bclear                                         // delay=1
      b2      = bssy b2 pT L93                                 // delay=1
      r0      = mov rZ                                         // delay=5
                bra L94                                        // delay=1
} -> [72]
block 72 L94 [71, 137] -> {
      b3      = bclear                                         // delay=1
      b3      = bssy b3 pT L95                                 // delay=1
      r1      = lop3.LUT[0xc0] r0 0x3f rZ                      // delay=6
      p0      = isetp.eq.i32 r1 rZ                             // delay=13
@!p0            bra L96                                        // delay=1
} -> [73, 74]
block 73 L98 [72] -> {
      r4      = mov c[0x1][0x10]                               // delay=1
      r24     = mov c[0x1][0x14]                               // delay=6
      r27     = mov r24                                        // delay=1
      r26     = mov r4                                         // delay=6
      r1      = ld.global.a64.strong.sys.b32 [r26..28]         // delay=6 wr:0
      p0      = isetp.ne.i32 r1 rZ                             // delay=13 wt=000001
      r1      = sel !p0 rZ 0xffffffff                          // delay=5
                bra L97                                        // delay=1
} -> [75]
block 74 L96 [72] -> {
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r1      = sel !p0 rZ 0xffffffff                          // delay=5
                bra L97                                        // delay=1
} -> [75]
block 75 L97 [73, 74] -> {
      p0      = isetp.ne.u32 rZ r1                             // delay=13
@!p0            bra L99                                        // delay=1
} -> [76, 77]
block 76 L101 [75] -> {
      r1      = mov 0x4                                        // delay=1
      r2      = mov rZ                                         // delay=1
      r3      = mov rZ                                         // delay=1
      p1 null = plop3 pT p5 pT LUT[0xcc] LUT[0x0]              // delay=1
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r4      = sel !p0 rZ 0xffffffff                          // delay=1
      r23     = sel !p1 rZ 0xffffffff                          // delay=1
      r44     = mov r0                                         // delay=4
      r0      = mov r1                                         // delay=4
      r1      = mov r44                                        // delay=5
                bra L100                                       // delay=1
} -> [124]
block 77 L99 [75] -> {
                bra L102                                       // delay=1
} -> [78]
block 78 L102 [77] -> {
      r1      = iadd3 r5 cx[ur2..4][0x60] r0                   // delay=6
      p0      = isetp.lt.u32 r1 cx[ur2..4][0x60]               // delay=13
      r4      = sel !p0 rZ 0x1                                 // delay=6
      r4      = iadd3 r4 cx[ur2..4][0x64] rZ                   // delay=1
      r23     = imad r11 r6 r18                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x28]                   // delay=6
      r24     = lop3.LUT[0x3c] r8 r23 rZ                       // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r25     = imad r21 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r18 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 r1                                 // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r15 r6 r22                                // delay=6
      r27     = imad r27 r6 r4                                 // delay=6
      r28     = lop3.LUT[0x3c] r12 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r29     = imad r9 r6 r28                                 // delay=6
      r30     = lop3.LUT[0x3c] r22 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x34]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r31     = imad r7 r6 r10                                 // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x8]                    // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r10 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x18]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=1
      r23     = imad r23 r6 r14                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0xc]                    // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r33     = imad r13 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r14 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x28]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x1c]                   // delay=6
      r35     = lop3.LUT[0x3c] r16 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r17 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x0]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r37     = imad r19 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x10]                   // delay=6
      r38     = lop3.LUT[0x3c] r20 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x34]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x4]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 r1                                 // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 r4                                 // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x24]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x38]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x3c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0xc]                    // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x10]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=1
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x28]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 r4                                 // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x34]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x8]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x1c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x38]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x18]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x14]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x24]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x0]                    // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 r1                                 // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x3c]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x4]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x28]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x1c]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=1
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 r4                                 // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x24]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x38]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0xc]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x34]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x3c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x10]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x0]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 r1                                 // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x8]                    // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x14]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x20]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x4]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x18]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 r4                                 // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x34]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=1
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x24]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 r1                                 // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x3c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x28]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x38]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x1c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x8]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0xc]                    // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x0]                    // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x4]                    // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x18]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x10]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x24]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x38]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=1
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 r1                                 // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x20]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 r4                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x3c]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x4]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x34]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0xc]                    // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x0]                    // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x28]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x8]                    // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x18]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x10]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x1c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 r1                                 // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r31     = imad r31 r6 r32                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x3c]                   // delay=6
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r29 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=1
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x14]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r23     = imad r23 r6 r34                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x0]                    // delay=6
      r28     = lop3.LUT[0x3c] r28 r23 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r33     = imad r33 r6 r28                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r33 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x4]                    // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x24]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x20]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r37     = imad r37 r6 r30                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x18]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r37 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r25     = imad r25 r6 r38                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r25 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x38]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x10                       // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0xc                        // delay=6
      r31     = imad r31 r6 r34                                // delay=6
      r31     = imad r31 r6 cx[ur2..4][0x28]                   // delay=6
      r38     = lop3.LUT[0x3c] r38 r31 rZ                      // delay=6
      r38     = shf.r.w.u64 r38 r38 0x8                        // delay=6
      r36     = imad r36 r6 r38                                // delay=6
      r34     = lop3.LUT[0x3c] r34 r36 rZ                      // delay=6
      r34     = shf.r.w.u64 r34 r34 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x8]                    // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x10                       // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 r4                                 // delay=6
      r24     = lop3.LUT[0x3c] r24 r23 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x8                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r25 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0xc]                    // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x10                       // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x10]                   // delay=6
      r28     = lop3.LUT[0x3c] r28 r27 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x8                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r29 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x1c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0xc                        // delay=6
      r37     = imad r37 r6 r32                                // delay=6
      r37     = imad r37 r6 cx[ur2..4][0x34]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r37 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r33     = imad r33 r6 r35                                // delay=6
      r32     = lop3.LUT[0x3c] r32 r33 rZ                      // delay=6
      r32     = shf.r.w.u64 r32 r32 0x7                        // delay=2
      r29     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=1
      r23     = lop3.LUT[0x3c] r23 r33 rZ                      // delay=1
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=1
      r25     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=1
      r24     = lop3.LUT[0x3c] r32 r24 rZ                      // delay=3
      r28     = lop3.LUT[0x3c] r34 r28 rZ                      // delay=1
      r26     = lop3.LUT[0x3c] r26 r35 rZ                      // delay=1
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=1
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x40]                   // delay=6
      r31     = shf.r.w.u64 r29 r29 0x10                       // delay=6
      r32     = imad r6 0x6a09e667 r31                         // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x44]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=1
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x48]                   // delay=6
      r33     = shf.r.w.u64 r23 r23 0x10                       // delay=6
      r34     = imad r6 0xbb67ae85 r33                         // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x4c]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x50]                   // delay=6
      r35     = lop3.LUT[0x3c] r27 0x1c rZ                     // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r6 0x3c6ef372 r35                         // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x54]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x58]                   // delay=6
      r37     = lop3.LUT[0x3c] r25 0xa rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r38     = imad r6 0xa54ff53a r37                         // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x48]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x58]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=1
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x4c]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x40]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x50]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x44]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x4c]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x50]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=1
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x48]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x58]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x54]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x40]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x44]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=1
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x4c]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x50]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x40]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x48]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x54]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x44]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x58]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=1
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x48]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x4c]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x40]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x44]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x58]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x50]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=1
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x44]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 cx[ur2..4][0x4c]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x40]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x48]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x58]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x50]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r29     = imad r29 r6 r24                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r29 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r32     = imad r32 r6 r31                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r32 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=1
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x54]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r23     = imad r23 r6 r28                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x40]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r23 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r34     = imad r34 r6 r33                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r34 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x44]                   // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r27     = imad r27 r6 r26                                // delay=6
      r27     = imad r27 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r27 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r36     = imad r36 r6 r35                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r36 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r25     = imad r25 r6 r30                                // delay=6
      r25     = imad r25 r6 cx[ur2..4][0x58]                   // delay=6
      r37     = lop3.LUT[0x3c] r37 r25 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r38     = imad r38 r6 r37                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r38 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x10                       // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0xc                        // delay=6
      r29     = imad r29 r6 r28                                // delay=6
      r29     = imad r29 r6 rZ                                 // delay=6
      r37     = lop3.LUT[0x3c] r37 r29 rZ                      // delay=6
      r37     = shf.r.w.u64 r37 r37 0x8                        // delay=6
      r36     = imad r36 r6 r37                                // delay=6
      r28     = lop3.LUT[0x3c] r28 r36 rZ                      // delay=6
      r28     = shf.r.w.u64 r28 r28 0x7                        // delay=1
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 cx[ur2..4][0x48]                   // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x10                       // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0xc                        // delay=6
      r23     = imad r23 r6 r26                                // delay=6
      r23     = imad r23 r6 rZ                                 // delay=6
      r31     = lop3.LUT[0x3c] r31 r23 rZ                      // delay=6
      r31     = shf.r.w.u64 r31 r31 0x8                        // delay=6
      r38     = imad r38 r6 r31                                // delay=6
      r26     = lop3.LUT[0x3c] r26 r38 rZ                      // delay=6
      r26     = shf.r.w.u64 r26 r26 0x7                        // delay=1
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x4c]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x10                       // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0xc                        // delay=6
      r27     = imad r27 r6 r30                                // delay=6
      r27     = imad r27 r6 cx[ur2..4][0x50]                   // delay=6
      r33     = lop3.LUT[0x3c] r33 r27 rZ                      // delay=6
      r33     = shf.r.w.u64 r33 r33 0x8                        // delay=6
      r32     = imad r32 r6 r33                                // delay=6
      r30     = lop3.LUT[0x3c] r30 r32 rZ                      // delay=6
      r30     = shf.r.w.u64 r30 r30 0x7                        // delay=1
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x10                       // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0xc                        // delay=6
      r25     = imad r25 r6 r24                                // delay=6
      r25     = imad r25 r6 rZ                                 // delay=6
      r35     = lop3.LUT[0x3c] r35 r25 rZ                      // delay=6
      r35     = shf.r.w.u64 r35 r35 0x8                        // delay=6
      r34     = imad r34 r6 r35                                // delay=6
      r24     = lop3.LUT[0x3c] r24 r34 rZ                      // delay=6
      r24     = shf.r.w.u64 r24 r24 0x7                        // delay=2
      r29     = lop3.LUT[0x3c] r29 r32 rZ                      // delay=1
      r23     = lop3.LUT[0x3c] r23 r34 rZ                      // delay=1
      r27     = lop3.LUT[0x3c] r27 r36 rZ                      // delay=1
      r25     = lop3.LUT[0x3c] r25 r38 rZ                      // delay=1
      r24     = lop3.LUT[0x3c] r24 r31 rZ                      // delay=1
      r28     = lop3.LUT[0x3c] r28 r33 rZ                      // delay=1
      r26     = lop3.LUT[0x3c] r26 r35 rZ                      // delay=1
      r30     = lop3.LUT[0x3c] r30 r37 rZ                      // delay=1
      r31     = shf.l.w.i32 r29 rZ 0x18                        // delay=1
      r32     = lop3.LUT[0xc0] r29 0xff00 rZ                   // delay=6
      r32     = shf.l.w.i32 r32 rZ 0x8                         // delay=1
      r33     = shf.r.w.u32.hi rZ r29 0x8                      // delay=6
      r33     = lop3.LUT[0xc0] r33 0xff00 rZ                   // delay=6
      r31     = lop3.LUT[0xfe] r31 r33 r32                     // delay=4
      r32     = prmt r29 [0x4443] rZ                           // delay=6
      r31     = lop3.LUT[0xfc] r31 r32 rZ                      // delay=6
      r31     = flo r31                                        // delay=1 wr:0
      p0      = isetp.eq.i32 r29 rZ                            // delay=11
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L103                                // delay=1
@!p0            bra L104                                       // delay=1 wt=000001
} -> [79, 80]
block 79 L106 [78] -> {
      r29     = shf.l.w.i32 r23 rZ 0x18                        // delay=1
      r32     = lop3.LUT[0xc0] r23 0xff00 rZ                   // delay=6
      r32     = shf.l.w.i32 r32 rZ 0x8                         // delay=1
      r33     = shf.r.w.u32.hi rZ r23 0x8                      // delay=6
      r33     = lop3.LUT[0xc0] r33 0xff00 rZ                   // delay=6
      r29     = lop3.LUT[0xfe] r29 r33 r32                     // delay=4
      r32     = prmt r23 [0x4443] rZ                           // delay=6
      r29     = lop3.LUT[0xfc] r29 r32 rZ                      // delay=6
      r29     = flo r29                                        // delay=6 wr:0
      r29     = iadd3 -r29 0x1f rZ                             // delay=5 wt=000001
                bra L105                                       // delay=1
} -> [81]
block 80 L104 [78] -> {
      r29     = mov rZ                                         // delay=5
                bra L105                                       // delay=1
} -> [81]
block 81 L105 [79, 80] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L103                                       // delay=1
      r29     = iadd3 -r31 0x1f r29                            // delay=3
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L107                                // delay=1
@!p0            bra L108                                       // delay=1
} -> [82, 83]
block 82 L110 [81] -> {
      p0      = isetp.eq.i32 r23 rZ                            // delay=13
      r23     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L109                                       // delay=1
} -> [84]
block 83 L108 [81] -> {
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r23     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L109                                       // delay=1
} -> [84]
block 84 L109 [82, 83] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L107                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L111                                // delay=1
      p0      = isetp.ne.u32 rZ r23                            // delay=13
@!p0            bra L112                                       // delay=1
} -> [85, 86]
block 85 L114 [84] -> {
      r23     = shf.l.w.i32 r27 rZ 0x18                        // delay=1
      r31     = lop3.LUT[0xc0] r27 0xff00 rZ                   // delay=6
      r31     = shf.l.w.i32 r31 rZ 0x8                         // delay=1
      r32     = shf.r.w.u32.hi rZ r27 0x8                      // delay=6
      r32     = lop3.LUT[0xc0] r32 0xff00 rZ                   // delay=6
      r23     = lop3.LUT[0xfe] r23 r32 r31                     // delay=4
      r31     = prmt r27 [0x4443] rZ                           // delay=6
      r23     = lop3.LUT[0xfc] r23 r31 rZ                      // delay=6
      r23     = flo r23                                        // delay=6 wr:0
      r23     = iadd3 -r23 0x1f rZ                             // delay=5 wt=000001
                bra L113                                       // delay=1
} -> [87]
block 86 L112 [84] -> {
      r23     = mov rZ                                         // delay=5
                bra L113                                       // delay=1
} -> [87]
block 87 L113 [85, 86] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L111                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L115                                // delay=1
@!p0            bra L116                                       // delay=1
} -> [88, 89]
block 88 L118 [87] -> {
      p0      = isetp.eq.i32 r27 rZ                            // delay=13
      r27     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L117                                       // delay=1
} -> [90]
block 89 L116 [87] -> {
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r27     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L117                                       // delay=1
} -> [90]
block 90 L117 [88, 89] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L115                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L119                                // delay=1
      p0      = isetp.ne.u32 rZ r27                            // delay=13
@!p0            bra L120                                       // delay=1
} -> [91, 92]
block 91 L122 [90] -> {
      r27     = shf.l.w.i32 r25 rZ 0x18                        // delay=1
      r31     = lop3.LUT[0xc0] r25 0xff00 rZ                   // delay=6
      r31     = shf.l.w.i32 r31 rZ 0x8                         // delay=1
      r32     = shf.r.w.u32.hi rZ r25 0x8                      // delay=6
      r32     = lop3.LUT[0xc0] r32 0xff00 rZ                   // delay=6
      r27     = lop3.LUT[0xfe] r27 r32 r31                     // delay=4
      r31     = prmt r25 [0x4443] rZ                           // delay=6
      r27     = lop3.LUT[0xfc] r27 r31 rZ                      // delay=6
      r27     = flo r27                                        // delay=6 wr:0
      r27     = iadd3 -r27 0x1f rZ                             // delay=5 wt=000001
                bra L121                                       // delay=1
} -> [93]
block 92 L120 [90] -> {
      r27     = mov rZ                                         // delay=5
                bra L121                                       // delay=1
} -> [93]
block 93 L121 [91, 92] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L119                                       // delay=1
      r23     = iadd3 r29 r23 r27                              // delay=3
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L123                                // delay=1
@!p0            bra L124                                       // delay=1
} -> [94, 95]
block 94 L126 [93] -> {
      p0      = isetp.eq.i32 r25 rZ                            // delay=13
      r25     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L125                                       // delay=1
} -> [96]
block 95 L124 [93] -> {
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r25     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L125                                       // delay=1
} -> [96]
block 96 L125 [94, 95] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L123                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L127                                // delay=1
      p0      = isetp.ne.u32 rZ r25                            // delay=13
@!p0            bra L128                                       // delay=1
} -> [97, 98]
block 97 L130 [96] -> {
      r25     = shf.l.w.i32 r24 rZ 0x18                        // delay=1
      r27     = lop3.LUT[0xc0] r24 0xff00 rZ                   // delay=6
      r27     = shf.l.w.i32 r27 rZ 0x8                         // delay=1
      r29     = shf.r.w.u32.hi rZ r24 0x8                      // delay=6
      r29     = lop3.LUT[0xc0] r29 0xff00 rZ                   // delay=6
      r25     = lop3.LUT[0xfe] r25 r29 r27                     // delay=4
      r27     = prmt r24 [0x4443] rZ                           // delay=6
      r25     = lop3.LUT[0xfc] r25 r27 rZ                      // delay=6
      r25     = flo r25                                        // delay=6 wr:0
      r25     = iadd3 -r25 0x1f rZ                             // delay=5 wt=000001
                bra L129                                       // delay=1
} -> [99]
block 98 L128 [96] -> {
      r25     = mov rZ                                         // delay=5
                bra L129                                       // delay=1
} -> [99]
block 99 L129 [97, 98] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L127                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L131                                // delay=1
@!p0            bra L132                                       // delay=1
} -> [100, 101]
block 100 L134 [99] -> {
      p0      = isetp.eq.i32 r24 rZ                            // delay=13
      r24     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L133                                       // delay=1
} -> [102]
block 101 L132 [99] -> {
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r24     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L133                                       // delay=1
} -> [102]
block 102 L133 [100, 101] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L131                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L135                                // delay=1
      p0      = isetp.ne.u32 rZ r24                            // delay=13
@!p0            bra L136                                       // delay=1
} -> [103, 104]
block 103 L138 [102] -> {
      r24     = shf.l.w.i32 r28 rZ 0x18                        // delay=1
      r27     = lop3.LUT[0xc0] r28 0xff00 rZ                   // delay=6
      r27     = shf.l.w.i32 r27 rZ 0x8                         // delay=1
      r29     = shf.r.w.u32.hi rZ r28 0x8                      // delay=6
      r29     = lop3.LUT[0xc0] r29 0xff00 rZ                   // delay=6
      r24     = lop3.LUT[0xfe] r24 r29 r27                     // delay=4
      r27     = prmt r28 [0x4443] rZ                           // delay=6
      r24     = lop3.LUT[0xfc] r24 r27 rZ                      // delay=6
      r24     = flo r24                                        // delay=6 wr:0
      r24     = iadd3 -r24 0x1f rZ                             // delay=5 wt=000001
                bra L137                                       // delay=1
} -> [105]
block 104 L136 [102] -> {
      r24     = mov rZ                                         // delay=5
                bra L137                                       // delay=1
} -> [105]
block 105 L137 [103, 104] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L135                                       // delay=1
      r23     = iadd3 r23 r25 r24                              // delay=3
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L139                                // delay=1
@!p0            bra L140                                       // delay=1
} -> [106, 107]
block 106 L142 [105] -> {
      p0      = isetp.eq.i32 r28 rZ                            // delay=13
      r24     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L141                                       // delay=1
} -> [108]
block 107 L140 [105] -> {
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r24     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L141                                       // delay=1
} -> [108]
block 108 L141 [106, 107] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L139                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L143                                // delay=1
      p0      = isetp.ne.u32 rZ r24                            // delay=13
@!p0            bra L144                                       // delay=1
} -> [109, 110]
block 109 L146 [108] -> {
      r24     = shf.l.w.i32 r26 rZ 0x18                        // delay=1
      r25     = lop3.LUT[0xc0] r26 0xff00 rZ                   // delay=6
      r25     = shf.l.w.i32 r25 rZ 0x8                         // delay=1
      r27     = shf.r.w.u32.hi rZ r26 0x8                      // delay=6
      r27     = lop3.LUT[0xc0] r27 0xff00 rZ                   // delay=6
      r24     = lop3.LUT[0xfe] r24 r27 r25                     // delay=4
      r25     = prmt r26 [0x4443] rZ                           // delay=6
      r24     = lop3.LUT[0xfc] r24 r25 rZ                      // delay=6
      r24     = flo r24                                        // delay=6 wr:0
      r24     = iadd3 -r24 0x1f rZ                             // delay=5 wt=000001
                bra L145                                       // delay=1
} -> [111]
block 110 L144 [108] -> {
      r24     = mov rZ                                         // delay=5
                bra L145                                       // delay=1
} -> [111]
block 111 L145 [109, 110] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L143                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L147                                // delay=1
@!p0            bra L148                                       // delay=1
} -> [112, 113]
block 112 L150 [111] -> {
      p0      = isetp.eq.i32 r26 rZ                            // delay=13
      r25     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L149                                       // delay=1
} -> [114]
block 113 L148 [111] -> {
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r25     = sel !p0 rZ 0xffffffff                          // delay=5
                bra L149                                       // delay=1
} -> [114]
block 114 L149 [112, 113] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L147                                       // delay=1
      b4      = bclear                                         // delay=1
      b4      = bssy b4 pT L151                                // delay=1
      p0      = isetp.ne.u32 rZ r25                            // delay=13
@!p0            bra L152                                       // delay=1
} -> [115, 116]
block 115 L154 [114] -> {
      r25     = shf.l.w.i32 r30 rZ 0x18                        // delay=1
      r26     = lop3.LUT[0xc0] r30 0xff00 rZ                   // delay=6
      r26     = shf.l.w.i32 r26 rZ 0x8                         // delay=1
      r27     = shf.r.w.u32.hi rZ r30 0x8                      // delay=6
      r27     = lop3.LUT[0xc0] r27 0xff00 rZ                   // delay=6
      r25     = lop3.LUT[0xfe] r25 r27 r26                     // delay=4
      r26     = prmt r30 [0x4443] rZ                           // delay=6
      r25     = lop3.LUT[0xfc] r25 r26 rZ                      // delay=6
      r25     = flo r25                                        // delay=6 wr:0
      r25     = iadd3 -r25 0x1f rZ                             // delay=5 wt=000001
                bra L153                                       // delay=1
} -> [117]
block 116 L152 [114] -> {
      r25     = mov rZ                                         // delay=5
                bra L153                                       // delay=1
} -> [117]
block 117 L153 [115, 116] -> {
                bsync b4 pT                                    // delay=1 yld
                nop L151                                       // delay=1
      r23     = iadd3 r23 r24 r25                              // delay=6
      p0      = isetp.ge.u32 r23 cx[ur2..4][0x68]              // delay=13
@!p0            bra L155                                       // delay=1
} -> [118, 119]
block 118 L156 [117] -> {
      r2      = mov 0x4                                        // delay=1
      p1 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=1
      p0 null = plop3 pT p5 pT LUT[0xcc] LUT[0x0]              // delay=13
      r3      = sel !p0 rZ 0xffffffff                          // delay=1
      r23     = sel !p1 rZ 0xffffffff                          // delay=1
      r44     = mov r0                                         // delay=4
      r0      = mov r2                                         // delay=4
      r2      = mov r4                                         // delay=4
      r4      = mov r3                                         // delay=4
      r3      = mov r1                                         // delay=4
      r1      = mov r44                                        // delay=5
                bra L100                                       // delay=1
} -> [124]
block 119 L155 [117] -> {
                bra L157                                       // delay=1
} -> [120]
block 120 L157 [119] -> {
      r1      = iadd3 r0 0x1 rZ                                // delay=6
      p0      = isetp.ge.u32 r1 cx[ur2..4][0x70]               // delay=13
@!p0            bra L158                                       // delay=1
} -> [121, 122]
block 121 L159 [120] -> {
      r2      = mov 0x4                                        // delay=1
      r4      = mov rZ                                         // delay=1
      r1      = mov rZ                                         // delay=1
      p1 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=1
      p0 null = plop3 pT p4 pT LUT[0xcc] LUT[0x0]              // delay=13
      r3      = sel !p0 rZ 0xffffffff                          // delay=1
      r23     = sel !p1 rZ 0xffffffff                          // delay=1
      r44     = mov r0                                         // delay=4
      r0      = mov r2                                         // delay=4
      r2      = mov r4                                         // delay=4
      r4      = mov r3                                         // delay=4
      r3      = mov r1                                         // delay=4
      r1      = mov r44                                        // delay=5
                bra L100                                       // delay=1
} -> [124]
block 122 L158 [120] -> {
                bra L160                                       // delay=1
} -> [123]
block 123 L160 [122] -> {
      r0      = mov 0xffffffff                                 // delay=1
      r4      = sel !p2 rZ 0xffffffff                          // delay=1
      r23     = sel !p3 rZ 0xffffffff                          // delay=5
                bra L100                                       // delay=1
} -> [124]
block 124 L100 [76, 118, 121, 123] -> {
                bsync b3 pT                                    // delay=1 yld
                nop L95                                        // delay=1
      p0      = isetp.lt.u32 r0 0x5                            // delay=13
@!p0            bra L161                                       // delay=1
} -> [125, 137]
block.u 125 L163 [124] -> {
                bra L162                                       // delay=1
} -> [126]
block 126 L162 [125] -> {
                bsync b2 pT                                    // delay=1 yld
                nop L93                                        // delay=1
                bra L92                                        // delay=1
} -> [127]
block 127 L92 [69, 126] -> {
                bsync b1 pT                                    // delay=1 yld
                nop L9                                         // delay=1
      p0      = isetp.ne.u32 rZ r23                            // delay=13
@p0             bra L164                                       // delay=1
} -> [128, 135]
block 128 L167 [127] -> {
      b1      = bclear                                         // delay=1
      b1      = bssy b1 pT L165                                // delay=1
      p0      = isetp.ne.u32 rZ r4                             // delay=13
@!p0            bra L166                                       // delay=1
} -> [129, 130]
block 129 L169 [128] -> {
      r0      = mov c[0x1][0x10]                               // delay=1
      r1      = mov c[0x1][0x14]                               // delay=1
      r4      = mov ur0                                        // delay=6
      r0      = atom.exch.u32.global.a64.strong.sys [r0..2] r4 // delay=6 wr:0
      p0      = isetp.eq.i32 r0 rZ                             // delay=13 wt=000001
      r0      = sel !p0 rZ 0xffffffff                          // delay=5
                bra L168                                       // delay=1
} -> [131]
block 130 L166 [128] -> {
      r0      = sel !p4 rZ 0xffffffff                          // delay=5
                bra L168                                       // delay=1
} -> [131]
block 131 L168 [129, 130] -> {
                bsync b1 pT                                    // delay=1 yld
                nop L165                                       // delay=1
      p0      = isetp.ne.u32 rZ r0                             // delay=13
@!p0            bra L170                                       // delay=1
} -> [132, 133]
block 132 L172 [131] -> {
      r0      = mov c[0x1][0x10]                               // delay=1
      r1      = mov c[0x1][0x14]                               // delay=6
                st.global.a64.strong.sys.b32 [r0..2+0x4] r3    // delay=1 rd:0
                st.global.a64.strong.sys.b32 [r0..2+0x8] r2    // delay=2 rd:1
                bra L171                                       // delay=1 wt=000011
} -> [134]
block 133 L170 [131] -> {
                bra L171                                       // delay=1
} -> [134]
block 134 L171 [132, 133] -> {
                bra L173                                       // delay=1
} -> [136]
block 135 L164 [127] -> {
                bra L173                                       // delay=1
} -> [136]
block 136 L173 [134, 135] -> {
                bra L174                                       // delay=1
} -> [139]
block 137 L161 [124] -> {
      p2      = isetp.ne.u32 rZ r4                             // delay=1
      p3      = isetp.ne.u32 rZ r23                            // delay=7
      r0      = mov r1                                         // delay=5
                bra L94                                        // delay=1
} -> [72]
block 138 L3 [1] -> {
                bra L174                                       // delay=1
} -> [139]
block 139 L174 [136, 138] -> {
                bra L175                                       // delay=1
} -> [141]
block 140 L1 [0] -> {
                bra L175                                       // delay=1
} -> [141]
block.u 141 L175 [139, 140] -> {
                bsync b0 pT                                    // delay=1 yld
                nop L0                                         // delay=1
                exit                                           // delay=1
} -> []
