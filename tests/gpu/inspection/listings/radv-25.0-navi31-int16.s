BB0:
	s_mov_b32 s0, s3                                            ; be800003
	s_movk_i32 s3, 0x8000                                       ; b0038000
	s_load_b128 s[4:7], s[2:3], null                            ; f4080101 f8000000
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	s_buffer_load_b128 s[8:11], s[4:7], 0x60                    ; f4280202 f8000060
	s_lshl_b32 s0, s0, 8                                        ; 84008800
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_1) | instid1(VALU_DEP_1) ; bf8700a9
	v_add_nc_u32_e32 v0, s0, v0                                 ; 4a000000
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	v_cmpx_gt_u32_e32 s11, v0                                   ; 7d98000b
	s_cbranch_execz BB158                                       ; bfa513aa
BB1:
	s_clause 0x1                                                ; bf850001
	s_buffer_load_b512 s[16:31], s[4:7], null                   ; f4300402 f8000000
	s_buffer_load_b32 s14, s[4:7], 0x70                         ; f4200382 f8000070
	s_lshl_b32 s1, s11, 5                                       ; 8401850b
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s12, 12, s1                                       ; 800c018c
	s_and_b32 s13, s12, 31                                      ; 8b0d9f0c
	s_add_u32 s15, 8, s1                                        ; 800f0188
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a9
	s_and_b32 s32, s15, 31                                      ; 8b209f0f
	s_add_u32 s1, 7, s1                                         ; 80010187
	s_and_b32 s33, s1, 31                                       ; 8b219f01
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	s_add_u32 s34, 0xbb1838e6, s16                              ; 802210ff bb1838e6
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_pack_hl_b32_b16 s35, s34, s34                             ; 9aa32222
	s_add_u32 s36, 0x6a09e667, s35                              ; 802423ff 6a09e667
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s38, 0x510e527f, s36                              ; 8d2624ff 510e527f
	s_mov_b32 s39, s38                                          ; bea70026
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_lshr_b64 s[38:39], s[38:39], s13                          ; 85a60d26
	s_add_u32 s34, s34, s38                                     ; 80222622
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s34, s34, s17                                     ; 80221122
	s_xor_b32 s40, s35, s34                                     ; 8d282223
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s41, s40                                          ; bea90028
	s_lshr_b64 s[40:41], s[40:41], s32                          ; 85a82028
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s36, s36, s40                                     ; 80242824
	s_xor_b32 s38, s38, s36                                     ; 8d262426
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s39, s38                                          ; bea70026
	s_lshr_b64 s[38:39], s[38:39], s33                          ; 85a62126
	s_add_u32 s37, 0x566d1711, s18                              ; 802512ff 566d1711
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_pack_hl_b32_b16 s39, s37, s37                             ; 9aa72525
	s_add_u32 s41, 0xbb67ae85, s39                              ; 802927ff bb67ae85
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s42, 0x9b05688c, s41                              ; 8d2a29ff 9b05688c
	s_mov_b32 s43, s42                                          ; beab002a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_lshr_b64 s[42:43], s[42:43], s13                          ; 85aa0d2a
	s_add_u32 s37, s37, s42                                     ; 80252a25
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s37, s37, s19                                     ; 80251325
	s_xor_b32 s44, s39, s37                                     ; 8d2c2527
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s45, s44                                          ; bead002c
	s_lshr_b64 s[44:45], s[44:45], s32                          ; 85ac202c
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s41, s41, s44                                     ; 80292c29
	s_xor_b32 s42, s42, s41                                     ; 8d2a292a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s43, s42                                          ; beab002a
	s_lshr_b64 s[42:43], s[42:43], s33                          ; 85aa212a
	s_add_u32 s43, 0x5bf2cd1d, s20                              ; 802b14ff 5bf2cd1d
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s45, 64, s43                                      ; 8d2d2bc0
	s_pack_hl_b32_b16 s45, s45, s45                             ; 9aad2d2d
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s47, 0x3c6ef372, s45                              ; 802f2dff 3c6ef372
	s_xor_b32 s48, 0x1f83d9ab, s47                              ; 8d302fff 1f83d9ab
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s49, s48                                          ; beb10030
	s_lshr_b64 s[48:49], s[48:49], s13                          ; 85b00d30
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s43, s43, s48                                     ; 802b302b
	s_add_u32 s43, s43, s21                                     ; 802b152b
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s50, s45, s43                                     ; 8d322b2d
	s_mov_b32 s51, s50                                          ; beb30032
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_lshr_b64 s[50:51], s[50:51], s32                          ; 85b22032
	s_add_u32 s47, s47, s50                                     ; 802f322f
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s48, s48, s47                                     ; 8d302f30
	s_mov_b32 s49, s48                                          ; beb10030
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a9
	s_lshr_b64 s[48:49], s[48:49], s33                          ; 85b02130
	s_add_u32 s49, 0x130c253, s22                               ; 803116ff 0130c253
	s_xor_b32 s51, 1, s49                                       ; 8d333181
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_pack_hl_b32_b16 s51, s51, s51                             ; 9ab33333
	s_add_u32 s52, 0xa54ff53a, s51                              ; 803433ff a54ff53a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s54, 0x5be0cd19, s52                              ; 8d3634ff 5be0cd19
	s_mov_b32 s55, s54                                          ; beb70036
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_lshr_b64 s[54:55], s[54:55], s13                          ; 85b60d36
	s_add_u32 s49, s49, s54                                     ; 80313631
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s49, s49, s23                                     ; 80311731
	s_xor_b32 s56, s51, s49                                     ; 8d383133
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s57, s56                                          ; beb90038
	s_lshr_b64 s[56:57], s[56:57], s32                          ; 85b82038
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s52, s52, s56                                     ; 80343834
	s_xor_b32 s54, s54, s52                                     ; 8d363436
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s55, s54                                          ; beb70036
	s_lshr_b64 s[54:55], s[54:55], s33                          ; 85b62136
	s_add_u32 s34, s34, s42                                     ; 80222a22
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s34, s34, s24                                     ; 80221822
	s_xor_b32 s56, s56, s34                                     ; 8d382238
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_pack_hl_b32_b16 s56, s56, s56                             ; 9ab83838
	s_add_u32 s47, s47, s56                                     ; 802f382f
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s58, s42, s47                                     ; 8d3a2f2a
	s_mov_b32 s59, s58                                          ; bebb003a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_lshr_b64 s[58:59], s[58:59], s13                          ; 85ba0d3a
	s_add_u32 s34, s34, s58                                     ; 80223a22
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s34, s34, s25                                     ; 80221922
	s_xor_b32 s56, s56, s34                                     ; 8d382238
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s57, s56                                          ; beb90038
	s_lshr_b64 s[56:57], s[56:57], s32                          ; 85b82038
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s47, s47, s56                                     ; 802f382f
	s_xor_b32 s58, s58, s47                                     ; 8d3a2f3a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s59, s58                                          ; bebb003a
	s_lshr_b64 s[58:59], s[58:59], s33                          ; 85ba213a
	s_add_u32 s49, s49, s38                                     ; 80312631
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s49, s49, s30                                     ; 80311e31
	s_xor_b32 s50, s50, s49                                     ; 8d323132
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_pack_hl_b32_b16 s50, s50, s50                             ; 9ab23232
	s_add_u32 s41, s41, s50                                     ; 80293229
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s38, s38, s41                                     ; 8d262926
	s_mov_b32 s39, s38                                          ; bea70026
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_lshr_b64 s[38:39], s[38:39], s13                          ; 85a60d26
	s_add_u32 s49, s49, s38                                     ; 80312631
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s49, s49, s31                                     ; 80311f31
	s_xor_b32 s50, s50, s49                                     ; 8d323132
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s51, s50                                          ; beb30032
	s_lshr_b64 s[50:51], s[50:51], s32                          ; 85b22032
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s41, s41, s50                                     ; 80293229
	s_xor_b32 s38, s38, s41                                     ; 8d262926
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s39, s38                                          ; bea70026
	s_lshr_b64 s[38:39], s[38:39], s33                          ; 85a62126
	s_cmp_lg_i32 s14, 0                                         ; bf01800e
	s_cbranch_scc0 BB158                                        ; bfa11300
BB2:
	s_buffer_load_b256 s[64:71], s[4:7], 0x40                   ; f42c1002 f8000040
	v_mul_lo_u32 v0, v0, s14                                    ; d72c0000 00001d00
	s_mul_i32 s4, s0, s14                                       ; 96040e00
	s_addk_i32 s0, 0x100                                        ; b7800100
	v_cvt_f32_u32_e32 v1, s11                                   ; 7e020c0b
	s_min_u32 s0, s0, s11                                       ; 89800b00
	s_add_u32 s4, s8, s4                                        ; 80040408
	s_mul_i32 s0, s0, s14                                       ; 96000e00
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_rcp_f32_e32 v1, v1                                        ; 7e025501
	s_waitcnt_depctr 0xfff                                      ; bf880fff
	v_mul_f32_e32 v1, 0x4f7ffffe, v1                            ; 100202ff 4f7ffffe
	v_cvt_u32_f32_e32 v1, v1                                    ; 7e020f01
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a1
	v_readfirstlane_b32 s5, v1                                  ; 7e0a0501
	s_mul_i32 s6, s11, s5                                       ; 9606050b
	s_sub_i32 s6, 0, s6                                         ; 81860680
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mul_hi_u32 s6, s5, s6                                     ; 96860605
	s_add_u32 s5, s5, s6                                        ; 80050605
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mul_hi_u32 s5, -1, s5                                     ; 968505c1
	s_mul_i32 s7, s5, s11                                       ; 96070b05
	s_add_u32 s27, s5, 1                                        ; 801b8105
	s_sub_i32 s7, -1, s7                                        ; 818707c1
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_cmp_ge_u32 s7, s11                                        ; bf090b07
	s_cselect_b32 s27, s27, s5                                  ; 981b051b
	s_sub_i32 s35, s7, s11                                      ; 81a30b07
	s_cmp_ge_u32 s7, s11                                        ; bf090b07
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_2) | instid1(SALU_CYCLE_1) ; bf8704b9
	s_cselect_b32 s35, s35, s7                                  ; 98230723
	s_add_u32 s39, s27, 1                                       ; 8027811b
	s_cmp_ge_u32 s35, s11                                       ; bf090b23
	s_cselect_b32 s39, s39, s27                                 ; 98271b27
	s_add_u32 s0, s0, -1                                        ; 8000c100
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a9
	s_add_u32 s0, s8, s0                                        ; 80000008
	s_cmp_ge_u32 s39, s14                                       ; bf090e27
	s_cselect_b64 s[6:7], -1, 0                                 ; 988680c1
	s_cmp_lt_u32 s0, s8                                         ; bf0a0800
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a9
	s_cselect_b64 s[60:61], -1, 0                               ; 98bc80c1
	s_cmp_lt_u32 s4, s8                                         ; bf0a0804
	s_cselect_b64 s[4:5], -1, 0                                 ; 988480c1
	s_mov_b32 s42, src_scc                                      ; beaa00fd
	s_xnor_b64 s[4:5], s[60:61], s[4:5]                         ; 9084043c
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_and_b64 vcc, s[6:7], s[4:5]                               ; 8bea0406
	s_and_b64 s[4:5], vcc, exec                                 ; 8b847e6a
	s_cbranch_scc0 BB71                                         ; bfa1095a
BB3:
	s_and_b32 s0, s10, 7                                        ; 8b00870a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_pack_ll_b32_b16 s0, s0, 8                                 ; 99008800
	s_bfe_u32 s0, 0xff00, s0                                    ; 930000ff 0000ff00
	s_and_b32 s4, s10, -8                                       ; 8b04c80a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a9
	s_lshl_b32 s0, s0, s4                                       ; 84000400
	s_bfm_b32 s4, s4, 0                                         ; 95048004
	s_or_b32 s4, s4, s0                                         ; 8c040004
	s_cmp_ge_u32 s10, 32                                        ; bf09a00a
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_2) | instid1(SALU_CYCLE_1) ; bf8704b9
	s_cselect_b32 s4, -1, s4                                    ; 980404c1
	s_add_u32 s9, s9, s42                                       ; 80092a09
	s_add_u32 s37, s37, s48                                     ; 80253025
	s_add_u32 s37, s37, s26                                     ; 80251a25
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s40, s40, s37                                     ; 8d282528
	s_pack_hl_b32_b16 s40, s40, s40                             ; 9aa82828
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s52, s52, s40                                     ; 80342834
	s_xor_b32 s6, s48, s52                                      ; 8d063430
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s7, s6                                            ; be870006
	s_lshr_b64 s[6:7], s[6:7], s13                              ; 85860d06
	s_add_u32 s43, s43, s54                                     ; 802b362b
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s43, s43, s9                                      ; 802b092b
	s_xor_b32 s44, s44, s43                                     ; 8d2c2b2c
	s_mov_b32 s0, 0                                             ; be800080
	s_mov_b64 s[60:61], 0                                       ; bebc0180
	s_mov_b64 s[62:63], 0                                       ; bebe0180
	s_pack_hl_b32_b16 s44, s44, s44                             ; 9aac2c2c
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s36, s36, s44                                     ; 80242c24
	s_xor_b32 s54, s54, s36                                     ; 8d362436
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_mov_b32 s55, s54                                          ; beb70036
	s_lshr_b64 s[54:55], s[54:55], s13                          ; 85b60d36
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_add_u32 s43, s43, s54                                     ; 802b362b
	s_add_u32 s43, s43, s29                                     ; 802b1d2b
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s44, s44, s43                                     ; 8d2c2b2c
	s_mov_b32 s45, s44                                          ; bead002c
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_lshr_b64 s[44:45], s[44:45], s32                          ; 85ac202c
	s_add_u32 s36, s36, s44                                     ; 80242c24
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(SALU_CYCLE_1) ; bf870499
	s_xor_b32 s54, s54, s36                                     ; 8d362436
	s_mov_b32 s55, s54                                          ; beb70036
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_lshr_b64 s[32:33], s[54:55], s33                          ; 85a02136
	s_mov_b64 s[54:55], exec                                    ; beb6017e
BB4:
	s_and_b32 s5, s0, 63                                        ; 8b05bf00
	s_cbranch_scc1 BB6                                          ; bfa2000b
BB5:
	s_load_b128 s[72:75], s[2:3], 0x10                          ; f4081201 f8000010
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	buffer_load_b32 v1, off, s[72:75], 0 glc                    ; e0504000 80120180
	s_waitcnt vmcnt(0)                                          ; bf8903f7
	v_readfirstlane_b32 s5, v1                                  ; 7e0a0501
	s_cmp_lg_i32 s5, 0                                          ; bf018005
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_cselect_b64 s[72:73], -1, 0                               ; 98c880c1
	s_branch BB7                                                ; bfa00001
BB6:
	s_mov_b64 s[72:73], 0                                       ; bec80180
BB7:
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_and_b64 s[72:73], s[72:73], exec                          ; 8bc87e48
	s_cbranch_scc0 BB10                                         ; bfa10004
BB8:
	s_or_b64 s[62:63], s[62:63], exec                           ; 8cbe7e3e
	v_mov_b32_e32 v2, 0                                         ; 7e040280
	v_mov_b32_e32 v3, 0                                         ; 7e060280
	s_branch BB70                                               ; bfa0090d
BB10:
	v_add3_u32 v2, s0, s8, v0                                   ; d6550002 04001000
	s_add_u32 s5, s34, s38                                      ; 80052622
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870099
	s_add_u32 s5, s5, s18                                       ; 80051205
	v_add3_u32 v1, v2, s37, s6                                  ; d6550001 00184b02
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_xor_b32_e32 v3, s40, v1                                   ; 3a060228
	v_add3_u32 v1, s19, s58, v1                                 ; d6550001 04047413
	v_alignbit_b32 v3, v3, v3, s15                              ; d6160003 003e0703
	v_xor_b32_e32 v10, s44, v1                                  ; 3a14022c
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v4, s52, v3                                ; 4a080634
	v_xor_b32_e32 v3, s5, v3                                    ; 3a060605
	v_pack_b32_f16 v11, v10, v10 op_sel:[1,0,0]                 ; d711080b 0002150a
	v_xor_b32_e32 v5, s6, v4                                    ; 3a0a0806
	v_pack_b32_f16 v6, v3, v3 op_sel:[1,0,0]                    ; d7110806 00020703
	v_add_nc_u32_e32 v12, s41, v11                              ; 4a181629
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_add_nc_u32_e32 v7, s36, v6                                ; 4a0e0c24
	v_xor_b32_e32 v13, s58, v12                                 ; 3a1a183a
	v_add3_u32 v14, s23, s43, v5                                ; d655000e 04145617
	v_xor_b32_e32 v8, s38, v7                                   ; 3a100e26
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v15, s50, v14                                 ; 3a1e1c32
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add3_u32 v1, s26, v1, v13                                 ; d6550001 0436021a
	v_pack_b32_f16 v16, v15, v15 op_sel:[1,0,0]                 ; d7110810 00021f0f
	v_add3_u32 v9, s22, s5, v8                                  ; d6550009 04200a16
	v_xor_b32_e32 v11, v11, v1                                  ; 3a16030b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c3
	v_add_nc_u32_e32 v17, s47, v16                              ; 4a22202f
	v_xor_b32_e32 v6, v6, v9                                    ; 3a0c1306
	v_alignbit_b32 v11, v11, v11, s15                           ; d616000b 003e170b
	s_add_u32 s7, s49, s32                                      ; 80072031
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	s_add_u32 s7, s7, s20                                       ; 80071407
	v_alignbit_b32 v6, v6, v6, s15                              ; d6160006 003e0d06
	v_add_nc_u32_e32 v12, v12, v11                              ; 4a18170c
	s_xor_b32 s11, s56, s7                                      ; 8d0b0738
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_pack_hl_b32_b16 s11, s11, s11                             ; 9a8b0b0b
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	v_add_nc_u32_e32 v4, s11, v4                                ; 4a08080b
	v_add3_u32 v14, s16, v14, v5                                ; d655000e 04161c10
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v18, s32, v4                                  ; 3a240820
	v_xor_b32_e32 v16, v16, v14                                 ; 3a201d10
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add3_u32 v9, s17, v9, v13                                 ; d6550009 04361211
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_alignbit_b32 v16, v16, v16, s15                           ; d6160010 003e2110
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v19, s29, s7, v18                                ; d6550013 04480e1d
	v_add_nc_u32_e32 v17, v17, v16                              ; 4a222111
	v_xor_b32_e32 v20, s11, v19                                 ; 3a28260b
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v20, v20, v20, s15                           ; d6160014 003e2914
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_add_nc_u32_e32 v4, v4, v20                                ; 4a082904
	v_xor_b32_e32 v20, v20, v9                                  ; 3a281314
	v_add3_u32 v1, s9, v1, v5                                   ; d6550001 04160209
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_pack_b32_f16 v21, v20, v20 op_sel:[1,0,0]                 ; d7110815 00022914
	v_xor_b32_e32 v6, v6, v1                                    ; 3a0c0306
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v17, v17, v21                              ; 4a222b11
	v_pack_b32_f16 v22, v6, v6 op_sel:[1,0,0]                   ; d7110816 00020d06
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add_nc_u32_e32 v4, v4, v22                                ; 4a082d04
	v_add3_u32 v14, s25, v14, v18                               ; d655000e 044a1c19
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	v_xor_b32_e32 v11, v11, v14                                 ; 3a161d0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v9, v2, v9, v13                                  ; d6550009 04361302
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_pack_b32_f16 v23, v11, v11 op_sel:[1,0,0]                 ; d7110817 0002170b
	v_xor_b32_e32 v21, v21, v9                                  ; 3a2a1315
	v_add3_u32 v1, s21, v1, v5                                  ; d6550001 04160215
	v_add_nc_u32_e32 v7, v7, v23                                ; 4a0e2f07
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v21, v21, v21, s15                           ; d6160015 003e2b15
	v_xor_b32_e32 v22, v22, v1                                  ; 3a2c0316
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s31, v19, v8                                ; d6550013 0422261f
	v_add_nc_u32_e32 v17, v17, v21                              ; 4a222b11
	v_alignbit_b32 v22, v22, v22, s15                           ; d6160016 003e2d16
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_xor_b32_e32 v16, v16, v19                                 ; 3a202710
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add_nc_u32_e32 v4, v4, v22                                ; 4a082d04
	v_add3_u32 v14, s30, v14, v18                               ; d655000e 044a1c1e
	v_pack_b32_f16 v24, v16, v16 op_sel:[1,0,0]                 ; d7110818 00022110
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	v_xor_b32_e32 v23, v23, v14                                 ; 3a2e1d17
	v_add_nc_u32_e32 v12, v12, v24                              ; 4a18310c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v23, v23, v23, s15                           ; d6160017 003e2f17
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_add_nc_u32_e32 v7, v7, v23                                ; 4a0e2f07
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s24, v19, v8                                ; d6550013 04222618
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_xor_b32_e32 v24, v24, v19                                 ; 3a302718
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_alignbit_b32 v24, v24, v24, s15                           ; d6160018 003e3118
	v_add3_u32 v1, s26, v1, v13                                 ; d6550001 0436021a
	v_add_nc_u32_e32 v12, v12, v24                              ; 4a18310c
	v_xor_b32_e32 v23, v23, v1                                  ; 3a2e0317
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_pack_b32_f16 v26, v23, v23 op_sel:[1,0,0]                 ; d711081a 00022f17
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v12, v12, v26                              ; 4a18350c
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v9, s19, v9, v8                                  ; d6550009 04221213
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	v_xor_b32_e32 v22, v22, v9                                  ; 3a2c1316
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v25, v22, v22 op_sel:[1,0,0]                 ; d7110819 00022d16
	v_add3_u32 v14, s29, v14, v5                                ; d655000e 04161c1d
	v_add3_u32 v1, s9, v1, v13                                  ; d6550001 04360209
	v_add_nc_u32_e32 v7, v7, v25                                ; 4a0e3307
	v_xor_b32_e32 v24, v24, v14                                 ; 3a301d18
	v_xor_b32_e32 v26, v26, v1                                  ; 3a34031a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_pack_b32_f16 v27, v24, v24 op_sel:[1,0,0]                 ; d711081b 00023118
	v_alignbit_b32 v26, v26, v26, s15                           ; d616001a 003e351a
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v17, v17, v27                              ; 4a223711
	v_add_nc_u32_e32 v12, v12, v26                              ; 4a18350c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v9, s20, v9, v8                                  ; d6550009 04221214
	v_add3_u32 v19, s23, v19, v18                               ; d6550013 044a2617
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	v_xor_b32_e32 v25, v25, v9                                  ; 3a321319
	v_xor_b32_e32 v21, v21, v19                                 ; 3a2a2715
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_alignbit_b32 v25, v25, v25, s15                           ; d6160019 003e3319
	v_pack_b32_f16 v28, v21, v21 op_sel:[1,0,0]                 ; d711081c 00022b15
	v_add3_u32 v14, s18, v14, v5                                ; d655000e 04161c12
	v_add_nc_u32_e32 v7, v7, v25                                ; 4a0e3307
	v_add_nc_u32_e32 v4, v4, v28                                ; 4a083904
	v_add3_u32 v9, s22, v9, v13                                 ; d6550009 04361216
	v_xor_b32_e32 v27, v27, v14                                 ; 3a361d1b
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_alignbit_b32 v27, v27, v27, s15                           ; d616001b 003e371b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v17, v17, v27                              ; 4a223711
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v19, s30, v19, v18                               ; d6550013 044a261e
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v28, v28, v19                                 ; 3a38271c
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v28, v28, v28, s15                           ; d616001c 003e391c
	v_add3_u32 v1, s25, v1, v5                                  ; d6550001 04160219
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v4, v4, v28                                ; 4a083904
	v_xor_b32_e32 v28, v28, v9                                  ; 3a38131c
	v_xor_b32_e32 v25, v25, v1                                  ; 3a320319
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_pack_b32_f16 v29, v28, v28 op_sel:[1,0,0]                 ; d711081d 0002391c
	v_pack_b32_f16 v30, v25, v25 op_sel:[1,0,0]                 ; d711081e 00023319
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v17, v17, v29                              ; 4a223b11
	v_add_nc_u32_e32 v4, v4, v30                                ; 4a083d04
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, v2, v14, v18                                ; d655000e 044a1d02
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v26, v26, v14                                 ; 3a341d1a
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_add3_u32 v9, s21, v9, v13                                 ; d6550009 04361215
	v_pack_b32_f16 v31, v26, v26 op_sel:[1,0,0]                 ; d711081f 0002351a
	v_add3_u32 v1, s16, v1, v5                                  ; d6550001 04160210
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v29, v29, v9                                  ; 3a3a131d
	v_add_nc_u32_e32 v7, v7, v31                                ; 4a0e3f07
	v_xor_b32_e32 v30, v30, v1                                  ; 3a3c031e
	v_alignbit_b32 v29, v29, v29, s15                           ; d616001d 003e3b1d
	v_add3_u32 v19, s24, v19, v8                                ; d6550013 04222618
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_alignbit_b32 v30, v30, v30, s15                           ; d616001e 003e3d1e
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v17, v17, v29                              ; 4a223b11
	v_xor_b32_e32 v27, v27, v19                                 ; 3a36271b
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v4, v4, v30                                ; 4a083d04
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_pack_b32_f16 v32, v27, v27 op_sel:[1,0,0]                 ; d7110820 0002371b
	v_add3_u32 v14, s31, v14, v18                               ; d655000e 044a1c1f
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c4
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v12, v12, v32                              ; 4a18410c
	v_xor_b32_e32 v31, v31, v14                                 ; 3a3e1d1f
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_alignbit_b32 v31, v31, v31, s15                           ; d616001f 003e3f1f
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v7, v7, v31                                ; 4a0e3f07
	v_add3_u32 v19, s17, v19, v8                                ; d6550013 04222611
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v32, v32, v19                                 ; 3a402720
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_alignbit_b32 v32, v32, v32, s15                           ; d6160020 003e4120
	v_add3_u32 v1, s9, v1, v13                                  ; d6550001 04360209
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v12, v12, v32                              ; 4a18410c
	v_xor_b32_e32 v31, v31, v1                                  ; 3a3e031f
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_pack_b32_f16 v34, v31, v31 op_sel:[1,0,0]                 ; d7110822 00023f1f
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v12, v12, v34                              ; 4a18450c
	v_add3_u32 v9, s26, v9, v8                                  ; d6550009 0422121a
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v30, v30, v9                                  ; 3a3c131e
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_pack_b32_f16 v33, v30, v30 op_sel:[1,0,0]                 ; d7110821 00023d1e
	v_add3_u32 v14, s30, v14, v5                                ; d655000e 04161c1e
	v_add3_u32 v1, s25, v1, v13                                 ; d6550001 04360219
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v7, v7, v33                                ; 4a0e4307
	v_xor_b32_e32 v32, v32, v14                                 ; 3a401d20
	v_xor_b32_e32 v34, v34, v1                                  ; 3a440322
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_pack_b32_f16 v35, v32, v32 op_sel:[1,0,0]                 ; d7110823 00024120
	v_alignbit_b32 v34, v34, v34, s15                           ; d6160022 003e4522
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v17, v17, v35                              ; 4a224711
	v_add_nc_u32_e32 v12, v12, v34                              ; 4a18450c
	v_add3_u32 v9, s23, v9, v8                                  ; d6550009 04221217
	v_add3_u32 v19, s29, v19, v18                               ; d6550013 044a261d
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v33, v33, v9                                  ; 3a421321
	v_xor_b32_e32 v29, v29, v19                                 ; 3a3a271d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v33, v33, v33, s15                           ; d6160021 003e4321
	v_pack_b32_f16 v36, v29, v29 op_sel:[1,0,0]                 ; d7110824 00023b1d
	v_add3_u32 v14, s19, v14, v5                                ; d655000e 04161c13
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v7, v7, v33                                ; 4a0e4307
	v_add_nc_u32_e32 v4, v4, v36                                ; 4a084904
	v_xor_b32_e32 v35, v35, v14                                 ; 3a461d23
	v_add3_u32 v9, s20, v9, v13                                 ; d6550009 04361214
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_alignbit_b32 v35, v35, v35, s15                           ; d6160023 003e4723
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v17, v17, v35                              ; 4a224711
	v_add3_u32 v19, s31, v19, v18                               ; d6550013 044a261f
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v36, v36, v19                                 ; 3a482724
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v36, v36, v36, s15                           ; d6160024 003e4924
	v_add3_u32 v1, v2, v1, v5                                   ; d6550001 04160302
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v4, v4, v36                                ; 4a084904
	v_xor_b32_e32 v36, v36, v9                                  ; 3a481324
	v_xor_b32_e32 v33, v33, v1                                  ; 3a420321
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_pack_b32_f16 v37, v36, v36 op_sel:[1,0,0]                 ; d7110825 00024924
	v_pack_b32_f16 v38, v33, v33 op_sel:[1,0,0]                 ; d7110826 00024321
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v17, v17, v37                              ; 4a224b11
	v_add_nc_u32_e32 v4, v4, v38                                ; 4a084d04
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, s21, v14, v18                               ; d655000e 044a1c15
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v34, v34, v14                                 ; 3a441d22
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_add3_u32 v9, s16, v9, v13                                 ; d6550009 04361210
	v_pack_b32_f16 v39, v34, v34 op_sel:[1,0,0]                 ; d7110827 00024522
	v_add3_u32 v1, s18, v1, v5                                  ; d6550001 04160212
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v37, v37, v9                                  ; 3a4a1325
	v_add_nc_u32_e32 v7, v7, v39                                ; 4a0e4f07
	v_xor_b32_e32 v38, v38, v1                                  ; 3a4c0326
	v_alignbit_b32 v37, v37, v37, s15                           ; d6160025 003e4b25
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s17, v19, v8                                ; d6550013 04222611
	v_alignbit_b32 v38, v38, v38, s15                           ; d6160026 003e4d26
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v17, v17, v37                              ; 4a224b11
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_xor_b32_e32 v35, v35, v19                                 ; 3a462723
	v_add_nc_u32_e32 v4, v4, v38                                ; 4a084d04
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, s24, v14, v18                               ; d655000e 044a1c18
	v_pack_b32_f16 v40, v35, v35 op_sel:[1,0,0]                 ; d7110828 00024723
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c4
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v39, v39, v14                                 ; 3a4e1d27
	v_add_nc_u32_e32 v12, v12, v40                              ; 4a18510c
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v39, v39, v39, s15                           ; d6160027 003e4f27
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v7, v7, v39                                ; 4a0e4f07
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s22, v19, v8                                ; d6550013 04222616
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_1) ; bf8700a2
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_xor_b32_e32 v40, v40, v19                                 ; 3a502728
	v_alignbit_b32 v40, v40, v40, s15                           ; d6160028 003e5128
	v_add3_u32 v1, s25, v1, v13                                 ; d6550001 04360219
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v12, v12, v40                              ; 4a18510c
	v_xor_b32_e32 v39, v39, v1                                  ; 3a4e0327
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_pack_b32_f16 v42, v39, v39 op_sel:[1,0,0]                 ; d711082a 00024f27
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v12, v12, v42                              ; 4a18550c
	v_add3_u32 v9, s9, v9, v8                                   ; d6550009 04221209
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v38, v38, v9                                  ; 3a4c1326
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_pack_b32_f16 v41, v38, v38 op_sel:[1,0,0]                 ; d7110829 00024d26
	v_add3_u32 v14, s31, v14, v5                                ; d655000e 04161c1f
	v_add3_u32 v1, v2, v1, v13                                  ; d6550001 04360302
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v7, v7, v41                                ; 4a0e5307
	v_xor_b32_e32 v40, v40, v14                                 ; 3a501d28
	v_xor_b32_e32 v42, v42, v1                                  ; 3a54032a
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_pack_b32_f16 v43, v40, v40 op_sel:[1,0,0]                 ; d711082b 00025128
	v_alignbit_b32 v42, v42, v42, s15                           ; d616002a 003e552a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v17, v17, v43                              ; 4a225711
	v_add_nc_u32_e32 v12, v12, v42                              ; 4a18550c
	v_add3_u32 v9, s29, v9, v8                                  ; d6550009 0422121d
	v_add3_u32 v19, s30, v19, v18                               ; d6550013 044a261e
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v41, v41, v9                                  ; 3a521329
	v_xor_b32_e32 v37, v37, v19                                 ; 3a4a2725
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v41, v41, v41, s15                           ; d6160029 003e5329
	v_pack_b32_f16 v44, v37, v37 op_sel:[1,0,0]                 ; d711082c 00024b25
	v_add3_u32 v14, s26, v14, v5                                ; d655000e 04161c1a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v7, v7, v41                                ; 4a0e5307
	v_add_nc_u32_e32 v4, v4, v44                                ; 4a085904
	v_xor_b32_e32 v43, v43, v14                                 ; 3a561d2b
	v_add3_u32 v9, s23, v9, v13                                 ; d6550009 04361217
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_alignbit_b32 v43, v43, v43, s15                           ; d616002b 003e572b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v17, v17, v43                              ; 4a225711
	v_add3_u32 v19, s24, v19, v18                               ; d6550013 044a2618
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v44, v44, v19                                 ; 3a58272c
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v44, v44, v44, s15                           ; d616002c 003e592c
	v_add3_u32 v1, s21, v1, v5                                  ; d6550001 04160215
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v4, v4, v44                                ; 4a085904
	v_xor_b32_e32 v44, v44, v9                                  ; 3a58132c
	v_xor_b32_e32 v41, v41, v1                                  ; 3a520329
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_pack_b32_f16 v45, v44, v44 op_sel:[1,0,0]                 ; d711082d 0002592c
	v_pack_b32_f16 v46, v41, v41 op_sel:[1,0,0]                 ; d711082e 00025329
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v17, v17, v45                              ; 4a225b11
	v_add_nc_u32_e32 v4, v4, v46                                ; 4a085d04
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, s16, v14, v18                               ; d655000e 044a1c10
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v42, v42, v14                                 ; 3a541d2a
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_add3_u32 v9, s18, v9, v13                                 ; d6550009 04361212
	v_pack_b32_f16 v47, v42, v42 op_sel:[1,0,0]                 ; d711082f 0002552a
	v_add3_u32 v1, s19, v1, v5                                  ; d6550001 04160213
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v45, v45, v9                                  ; 3a5a132d
	v_add_nc_u32_e32 v7, v7, v47                                ; 4a0e5f07
	v_xor_b32_e32 v46, v46, v1                                  ; 3a5c032e
	v_alignbit_b32 v45, v45, v45, s15                           ; d616002d 003e5b2d
	v_add3_u32 v19, s22, v19, v8                                ; d6550013 04222616
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_alignbit_b32 v46, v46, v46, s15                           ; d616002e 003e5d2e
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v17, v17, v45                              ; 4a225b11
	v_xor_b32_e32 v43, v43, v19                                 ; 3a56272b
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v4, v4, v46                                ; 4a085d04
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_pack_b32_f16 v3, v43, v43 op_sel:[1,0,0]                  ; d7110803 0002572b
	v_add3_u32 v14, s17, v14, v18                               ; d655000e 044a1c11
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c4
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v12, v12, v3                               ; 4a18070c
	v_xor_b32_e32 v47, v47, v14                                 ; 3a5e1d2f
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_alignbit_b32 v47, v47, v47, s15                           ; d616002f 003e5f2f
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v7, v7, v47                                ; 4a0e5f07
	v_add3_u32 v19, s20, v19, v8                                ; d6550013 04222614
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v3, v3, v19                                   ; 3a062703
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_alignbit_b32 v3, v3, v3, s15                              ; d6160003 003e0703
	v_add3_u32 v1, v2, v1, v13                                  ; d6550001 04360302
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v12, v12, v3                               ; 4a18070c
	v_xor_b32_e32 v47, v47, v1                                  ; 3a5e032f
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_pack_b32_f16 v10, v47, v47 op_sel:[1,0,0]                 ; d711080a 00025f2f
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v12, v12, v10                              ; 4a18150c
	v_add3_u32 v9, s25, v9, v8                                  ; d6550009 04221219
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v46, v46, v9                                  ; 3a5c132e
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_pack_b32_f16 v6, v46, v46 op_sel:[1,0,0]                  ; d7110806 00025d2e
	v_add3_u32 v14, s24, v14, v5                                ; d655000e 04161c18
	v_add3_u32 v1, s21, v1, v13                                 ; d6550001 04360215
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	v_xor_b32_e32 v3, v3, v14                                   ; 3a061d03
	v_xor_b32_e32 v10, v10, v1                                  ; 3a14030a
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_pack_b32_f16 v11, v3, v3 op_sel:[1,0,0]                   ; d711080b 00020703
	v_alignbit_b32 v10, v10, v10, s15                           ; d616000a 003e150a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v17, v17, v11                              ; 4a221711
	v_add_nc_u32_e32 v12, v12, v10                              ; 4a18150c
	v_add3_u32 v9, s30, v9, v8                                  ; d6550009 0422121e
	v_add3_u32 v19, s31, v19, v18                               ; d6550013 044a261f
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v6, v6, v9                                    ; 3a0c1306
	v_xor_b32_e32 v45, v45, v19                                 ; 3a5a272d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v6, v6, v6, s15                              ; d6160006 003e0d06
	v_pack_b32_f16 v15, v45, v45 op_sel:[1,0,0]                 ; d711080f 00025b2d
	v_add3_u32 v14, s9, v14, v5                                 ; d655000e 04161c09
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	v_add_nc_u32_e32 v4, v4, v15                                ; 4a081f04
	v_add3_u32 v9, s29, v9, v13                                 ; d6550009 0436121d
	v_xor_b32_e32 v11, v11, v14                                 ; 3a161d0b
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v11, v11, v11, s15                           ; d616000b 003e170b
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v17, v17, v11                              ; 4a221711
	v_add3_u32 v19, s17, v19, v18                               ; d6550013 044a2611
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	v_xor_b32_e32 v15, v15, v19                                 ; 3a1e270f
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v15, v15, v15, s15                           ; d616000f 003e1f0f
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s16, v1, v5                                  ; d6550001 04160210
	v_add_nc_u32_e32 v4, v4, v15                                ; 4a081f04
	v_xor_b32_e32 v15, v15, v9                                  ; 3a1e130f
	v_xor_b32_e32 v6, v6, v1                                    ; 3a0c0306
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_pack_b32_f16 v16, v15, v15 op_sel:[1,0,0]                 ; d7110810 00021f0f
	v_pack_b32_f16 v20, v6, v6 op_sel:[1,0,0]                   ; d7110814 00020d06
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v17, v17, v16                              ; 4a222111
	v_add_nc_u32_e32 v4, v4, v20                                ; 4a082904
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, s18, v14, v18                               ; d655000e 044a1c12
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v10, v10, v14                                 ; 3a141d0a
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v9, s19, v9, v13                                 ; d6550009 04361213
	v_pack_b32_f16 v21, v10, v10 op_sel:[1,0,0]                 ; d7110815 0002150a
	v_add3_u32 v1, s26, v1, v5                                  ; d6550001 0416021a
	v_xor_b32_e32 v16, v16, v9                                  ; 3a201310
	v_add_nc_u32_e32 v7, v7, v21                                ; 4a0e2b07
	v_xor_b32_e32 v20, v20, v1                                  ; 3a280314
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v16, v16, v16, s15                           ; d6160010 003e2110
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s20, v19, v8                                ; d6550013 04222614
	v_alignbit_b32 v20, v20, v20, s15                           ; d6160014 003e2914
	v_add_nc_u32_e32 v17, v17, v16                              ; 4a222111
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_xor_b32_e32 v11, v11, v19                                 ; 3a16270b
	v_add_nc_u32_e32 v4, v4, v20                                ; 4a082904
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, s22, v14, v18                               ; d655000e 044a1c16
	v_pack_b32_f16 v22, v11, v11 op_sel:[1,0,0]                 ; d7110816 0002170b
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v21, v21, v14                                 ; 3a2a1d15
	v_add_nc_u32_e32 v12, v12, v22                              ; 4a182d0c
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_alignbit_b32 v21, v21, v21, s15                           ; d6160015 003e2b15
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_add_nc_u32_e32 v7, v7, v21                                ; 4a0e2b07
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s23, v19, v8                                ; d6550013 04222617
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_xor_b32_e32 v22, v22, v19                                 ; 3a2c2716
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_alignbit_b32 v22, v22, v22, s15                           ; d6160016 003e2d16
	v_add3_u32 v1, s21, v1, v13                                 ; d6550001 04360215
	v_add_nc_u32_e32 v12, v12, v22                              ; 4a182d0c
	v_xor_b32_e32 v21, v21, v1                                  ; 3a2a0315
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_pack_b32_f16 v24, v21, v21 op_sel:[1,0,0]                 ; d7110818 00022b15
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v12, v12, v24                              ; 4a18310c
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v9, v2, v9, v8                                   ; d6550009 04221302
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	v_xor_b32_e32 v20, v20, v9                                  ; 3a281314
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v23, v20, v20 op_sel:[1,0,0]                 ; d7110817 00022914
	v_add3_u32 v1, s16, v1, v13                                 ; d6550001 04360210
	v_add3_u32 v14, s17, v14, v5                                ; d655000e 04161c11
	v_add_nc_u32_e32 v7, v7, v23                                ; 4a0e2f07
	v_xor_b32_e32 v24, v24, v1                                  ; 3a300318
	v_xor_b32_e32 v22, v22, v14                                 ; 3a2c1d16
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_alignbit_b32 v24, v24, v24, s15                           ; d6160018 003e3118
	v_pack_b32_f16 v25, v22, v22 op_sel:[1,0,0]                 ; d7110819 00022d16
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v12, v12, v24                              ; 4a18310c
	v_add_nc_u32_e32 v17, v17, v25                              ; 4a223311
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v9, s31, v9, v8                                  ; d6550009 0422121f
	v_add3_u32 v19, s24, v19, v18                               ; d6550013 044a2618
	v_xor_b32_e32 v13, v13, v12                                 ; 3a1a190d
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	v_xor_b32_e32 v23, v23, v9                                  ; 3a2e1317
	v_xor_b32_e32 v16, v16, v19                                 ; 3a202710
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_alignbit_b32 v23, v23, v23, s15                           ; d6160017 003e2f17
	v_pack_b32_f16 v26, v16, v16 op_sel:[1,0,0]                 ; d711081a 00022110
	v_add3_u32 v14, s25, v14, v5                                ; d655000e 04161c19
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v7, v7, v23                                ; 4a0e2f07
	v_add_nc_u32_e32 v4, v4, v26                                ; 4a083504
	v_add3_u32 v9, s30, v9, v13                                 ; d6550009 0436121e
	v_xor_b32_e32 v25, v25, v14                                 ; 3a321d19
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v25, v25, v25, s15                           ; d6160019 003e3319
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v17, v17, v25                              ; 4a223311
	v_add3_u32 v19, s22, v19, v18                               ; d6550013 044a2616
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v5, v5, v17                                   ; 3a0a2305
	v_xor_b32_e32 v26, v26, v19                                 ; 3a34271a
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v26, v26, v26, s15                           ; d616001a 003e351a
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s18, v1, v5                                  ; d6550001 04160212
	v_add_nc_u32_e32 v4, v4, v26                                ; 4a083504
	v_xor_b32_e32 v26, v26, v9                                  ; 3a34131a
	v_xor_b32_e32 v23, v23, v1                                  ; 3a2e0317
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v18, v18, v4                                  ; 3a240912
	v_pack_b32_f16 v27, v26, v26 op_sel:[1,0,0]                 ; d711081b 0002351a
	v_pack_b32_f16 v28, v23, v23 op_sel:[1,0,0]                 ; d711081c 00022f17
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v17, v17, v27                              ; 4a223711
	v_add_nc_u32_e32 v4, v4, v28                                ; 4a083904
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, s19, v14, v18                               ; d655000e 044a1c13
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v24, v24, v14                                 ; 3a301d18
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v9, s26, v9, v13                                 ; d6550009 0436121a
	v_pack_b32_f16 v29, v24, v24 op_sel:[1,0,0]                 ; d711081d 00023118
	v_add3_u32 v1, s9, v1, v5                                   ; d6550001 04160209
	v_xor_b32_e32 v27, v27, v9                                  ; 3a36131b
	v_add_nc_u32_e32 v7, v7, v29                                ; 4a0e3b07
	v_xor_b32_e32 v28, v28, v1                                  ; 3a38031c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v27, v27, v27, s15                           ; d616001b 003e371b
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s23, v19, v8                                ; d6550013 04222617
	v_alignbit_b32 v28, v28, v28, s15                           ; d616001c 003e391c
	v_add_nc_u32_e32 v17, v17, v27                              ; 4a223711
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_xor_b32_e32 v25, v25, v19                                 ; 3a322719
	v_add_nc_u32_e32 v4, v4, v28                                ; 4a083904
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v13, v13, v17                                 ; 3a1a230d
	v_add3_u32 v14, s20, v14, v18                               ; d655000e 044a1c14
	v_pack_b32_f16 v30, v25, v25 op_sel:[1,0,0]                 ; d711081e 00023319
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v29, v29, v14                                 ; 3a3a1d1d
	v_add_nc_u32_e32 v12, v12, v30                              ; 4a183d0c
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_alignbit_b32 v29, v29, v29, s15                           ; d616001d 003e3b1d
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_add_nc_u32_e32 v7, v7, v29                                ; 4a0e3b07
	v_xor_b32_e32 v13, v13, v29                                 ; 3a1a3b0d
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v19, s29, v19, v8                                ; d6550013 0422261d
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_xor_b32_e32 v30, v30, v19                                 ; 3a3c271e
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v18, v18, v27                                 ; 3a243712
	v_alignbit_b32 v30, v30, v30, s15                           ; d616001e 003e3d1e
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_add_nc_u32_e32 v12, v12, v30                              ; 4a183d0c
	v_xor_b32_e32 v5, v5, v30                                   ; 3a0a3d05
	v_xor_b32_e32 v8, v8, v12                                   ; 3a101908
	v_xad_u32 v1, v1, v12, v13                                  ; d6450001 04361901
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870132
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	v_add_nc_u32_e32 v1, s66, v1                                ; 4a020242
	v_xor_b32_e32 v8, v8, v28                                   ; 3a103908
	v_mov_b32_e32 v34, v1                                       ; 7e440301
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xad_u32 v9, v9, v7, v8                                    ; d6450009 04220f09
	v_pack_b32_f16 v35, v34, v34 op_sel:[1,0,0]                 ; d7110823 00024522
	v_add_nc_u32_e32 v9, s64, v9                                ; 4a121240
	v_add_nc_u32_e32 v36, 0xbb67ae85, v35                       ; 4a4846ff bb67ae85
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_mov_b32_e32 v31, v9                                       ; 7e3e0309
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_pack_b32_f16 v32, v31, v31 op_sel:[1,0,0]                 ; d7110820 00023f1f
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xad_u32 v14, v14, v17, v5                                 ; d645000e 0416230e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v33, 0x6a09e667, v32                       ; 4a4240ff 6a09e667
	v_add3_u32 v1, s67, v1, v13                                 ; d6550001 04360243
	v_add_nc_u32_e32 v14, s68, v14                              ; 4a1c1c44
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_xor_b32_e32 v35, v35, v1                                  ; 3a460323
	v_xor_b32_e32 v37, 28, v14                                  ; 3a4a1c9c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_alignbit_b32 v35, v35, v35, s15                           ; d6160023 003e4723
	v_pack_b32_f16 v38, v37, v37 op_sel:[1,0,0]                 ; d7110826 00024b25
	v_add3_u32 v9, s65, v9, v8                                  ; d6550009 04221241
	v_add_nc_u32_e32 v36, v36, v35                              ; 4a484724
	v_add_nc_u32_e32 v39, 0x3c6ef372, v38                       ; 4a4e4cff 3c6ef372
	v_xad_u32 v19, v19, v4, v18                                 ; d6450013 044a0913
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v32, v32, v9                                  ; 3a401320
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_add_nc_u32_e32 v19, s70, v19                              ; 4a262646
	v_alignbit_b32 v32, v32, v32, s15                           ; d6160020 003e4120
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_xor_b32_e32 v40, 10, v19                                  ; 3a50268a
	s_delay_alu instid0(VALU_DEP_4) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870194
	v_add_nc_u32_e32 v33, v33, v32                              ; 4a424121
	v_add3_u32 v14, s69, v14, v5                                ; d655000e 04161c45
	v_pack_b32_f16 v41, v40, v40 op_sel:[1,0,0]                 ; d7110829 00025128
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_add_nc_u32_e32 v9, v9, v13                                ; 4a121b09
	v_xor_b32_e32 v38, v38, v14                                 ; 3a4c1d26
	v_add_nc_u32_e32 v42, 0xa54ff53a, v41                       ; 4a5452ff a54ff53a
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_alignbit_b32 v38, v38, v38, s15                           ; d6160026 003e4d26
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_add_nc_u32_e32 v39, v39, v38                              ; 4a4e4d27
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_xor_b32_e32 v41, v41, v19                                 ; 3a522729
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v1, v1, v5                                 ; 4a020b01
	v_alignbit_b32 v41, v41, v41, s15                           ; d6160029 003e5329
	v_xor_b32_e32 v32, v32, v1                                  ; 3a400320
	v_add_nc_u32_e32 v42, v42, v41                              ; 4a54532a
	v_xor_b32_e32 v41, v41, v9                                  ; 3a521329
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_pack_b32_f16 v44, v32, v32 op_sel:[1,0,0]                 ; d711082c 00024120
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_pack_b32_f16 v43, v41, v41 op_sel:[1,0,0]                 ; d711082b 00025329
	v_add_nc_u32_e32 v42, v42, v44                              ; 4a54592a
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v39, v39, v43                              ; 4a4e5727
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_add_nc_u32_e32 v14, v14, v18                              ; 4a1c250e
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_xor_b32_e32 v35, v35, v14                                 ; 3a461d23
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v1, v1, v5                                 ; 4a020b01
	v_pack_b32_f16 v45, v35, v35 op_sel:[1,0,0]                 ; d711082d 00024723
	v_add_nc_u32_e32 v9, v9, v13                                ; 4a121b09
	v_xor_b32_e32 v44, v44, v1                                  ; 3a58032c
	v_add_nc_u32_e32 v33, v33, v45                              ; 4a425b21
	v_xor_b32_e32 v43, v43, v9                                  ; 3a56132b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v44, v44, v44, s15                           ; d616002c 003e592c
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_alignbit_b32 v43, v43, v43, s15                           ; d616002b 003e572b
	v_add_nc_u32_e32 v42, v42, v44                              ; 4a54592a
	v_xor_b32_e32 v38, v38, v19                                 ; 3a4c2726
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v39, v39, v43                              ; 4a4e5727
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_pack_b32_f16 v46, v38, v38 op_sel:[1,0,0]                 ; d711082e 00024d26
	v_add_nc_u32_e32 v14, v14, v18                              ; 4a1c250e
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_add_nc_u32_e32 v36, v36, v46                              ; 4a485d24
	v_xor_b32_e32 v45, v45, v14                                 ; 3a5a1d2d
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_alignbit_b32 v45, v45, v45, s15                           ; d616002d 003e5b2d
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v33, v33, v45                              ; 4a425b21
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_xor_b32_e32 v46, v46, v19                                 ; 3a5c272e
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v46, v46, v46, s15                           ; d616002e 003e5d2e
	v_add3_u32 v1, s67, v1, v13                                 ; d6550001 04360243
	v_add_nc_u32_e32 v36, v36, v46                              ; 4a485d24
	v_xor_b32_e32 v45, v45, v1                                  ; 3a5a032d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_pack_b32_f16 v3, v45, v45 op_sel:[1,0,0]                  ; d7110803 00025b2d
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v36, v36, v3                               ; 4a480724
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v9, s66, v9, v8                                  ; d6550009 04221242
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v44, v44, v9                                  ; 3a58132c
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v47, v44, v44 op_sel:[1,0,0]                 ; d711082f 0002592c
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	v_add_nc_u32_e32 v33, v33, v47                              ; 4a425f21
	v_xor_b32_e32 v3, v3, v1                                    ; 3a060303
	v_xor_b32_e32 v46, v46, v14                                 ; 3a5c1d2e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_alignbit_b32 v3, v3, v3, s15                              ; d6160003 003e0703
	v_pack_b32_f16 v4, v46, v46 op_sel:[1,0,0]                  ; d7110804 00025d2e
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v36, v36, v3                               ; 4a480724
	v_add_nc_u32_e32 v39, v39, v4                               ; 4a4e0927
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v9, s70, v9, v8                                  ; d6550009 04221246
	v_add3_u32 v19, s68, v19, v18                               ; d6550013 044a2644
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v47, v47, v9                                  ; 3a5e132f
	v_xor_b32_e32 v43, v43, v19                                 ; 3a56272b
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_alignbit_b32 v47, v47, v47, s15                           ; d616002f 003e5f2f
	v_pack_b32_f16 v6, v43, v43 op_sel:[1,0,0]                  ; d7110806 0002572b
	v_add3_u32 v14, s64, v14, v5                                ; d655000e 04161c40
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v33, v33, v47                              ; 4a425f21
	v_add_nc_u32_e32 v42, v42, v6                               ; 4a540d2a
	v_add3_u32 v9, s65, v9, v13                                 ; d6550009 04361241
	v_xor_b32_e32 v4, v4, v14                                   ; 3a081d04
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v4, v4, v4, s15                              ; d6160004 003e0904
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v39, v39, v4                               ; 4a4e0927
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v6, v6, v19                                   ; 3a0c2706
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v6, v6, v6, s15                              ; d6160006 003e0d06
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add_nc_u32_e32 v1, v1, v5                                 ; 4a020b01
	v_add_nc_u32_e32 v42, v42, v6                               ; 4a540d2a
	v_xor_b32_e32 v6, v6, v9                                    ; 3a0c1306
	v_xor_b32_e32 v47, v47, v1                                  ; 3a5e032f
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_pack_b32_f16 v7, v6, v6 op_sel:[1,0,0]                    ; d7110807 00020d06
	v_pack_b32_f16 v10, v47, v47 op_sel:[1,0,0]                 ; d711080a 00025f2f
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v39, v39, v7                               ; 4a4e0f27
	v_add_nc_u32_e32 v42, v42, v10                              ; 4a54152a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_add_nc_u32_e32 v14, v14, v18                              ; 4a1c250e
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v3, v3, v14                                   ; 3a061d03
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v9, v9, v13                                ; 4a121b09
	v_pack_b32_f16 v11, v3, v3 op_sel:[1,0,0]                   ; d711080b 00020703
	v_add3_u32 v1, s69, v1, v5                                  ; d6550001 04160245
	v_xor_b32_e32 v7, v7, v9                                    ; 3a0e1307
	v_add_nc_u32_e32 v33, v33, v11                              ; 4a421721
	v_xor_b32_e32 v10, v10, v1                                  ; 3a14030a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v7, v7, v7, s15                              ; d6160007 003e0f07
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_alignbit_b32 v10, v10, v10, s15                           ; d616000a 003e150a
	v_add_nc_u32_e32 v39, v39, v7                               ; 4a4e0f27
	v_xor_b32_e32 v4, v4, v19                                   ; 3a082704
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v42, v42, v10                              ; 4a54152a
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v12, v4, v4 op_sel:[1,0,0]                   ; d711080c 00020904
	v_add_nc_u32_e32 v14, v14, v18                              ; 4a1c250e
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v36, v36, v12                              ; 4a481924
	v_xor_b32_e32 v11, v11, v14                                 ; 3a161d0b
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_alignbit_b32 v11, v11, v11, s15                           ; d616000b 003e170b
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v33, v33, v11                              ; 4a421721
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_xor_b32_e32 v12, v12, v19                                 ; 3a18270c
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v12, v12, v12, s15                           ; d616000c 003e190c
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	v_add_nc_u32_e32 v36, v36, v12                              ; 4a481924
	v_xor_b32_e32 v11, v11, v1                                  ; 3a16030b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_pack_b32_f16 v16, v11, v11 op_sel:[1,0,0]                 ; d7110810 0002170b
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v36, v36, v16                              ; 4a482124
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v9, s67, v9, v8                                  ; d6550009 04221243
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v10, v10, v9                                  ; 3a14130a
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v15, v10, v10 op_sel:[1,0,0]                 ; d711080f 0002150a
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	v_add_nc_u32_e32 v33, v33, v15                              ; 4a421f21
	v_xor_b32_e32 v16, v16, v1                                  ; 3a200310
	v_xor_b32_e32 v12, v12, v14                                 ; 3a181d0c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_alignbit_b32 v16, v16, v16, s15                           ; d6160010 003e2110
	v_pack_b32_f16 v17, v12, v12 op_sel:[1,0,0]                 ; d7110811 0002190c
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v36, v36, v16                              ; 4a482124
	v_add_nc_u32_e32 v39, v39, v17                              ; 4a4e2327
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v9, s68, v9, v8                                  ; d6550009 04221244
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v15, v15, v9                                  ; 3a1e130f
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v7, v7, v19                                   ; 3a0e2707
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_4) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870194
	v_alignbit_b32 v15, v15, v15, s15                           ; d616000f 003e1f0f
	v_pack_b32_f16 v20, v7, v7 op_sel:[1,0,0]                   ; d7110814 00020f07
	v_add3_u32 v14, s66, v14, v5                                ; d655000e 04161c42
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add_nc_u32_e32 v33, v33, v15                              ; 4a421f21
	v_add_nc_u32_e32 v42, v42, v20                              ; 4a54292a
	v_add3_u32 v9, s70, v9, v13                                 ; d6550009 04361246
	v_xor_b32_e32 v17, v17, v14                                 ; 3a221d11
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	s_delay_alu instid0(VALU_DEP_4) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870194
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_alignbit_b32 v17, v17, v17, s15                           ; d6160011 003e2311
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v39, v39, v17                              ; 4a4e2327
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v20, v20, v19                                 ; 3a282714
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v20, v20, v20, s15                           ; d6160014 003e2914
	v_add_nc_u32_e32 v1, v1, v5                                 ; 4a020b01
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v42, v42, v20                              ; 4a54292a
	v_xor_b32_e32 v20, v20, v9                                  ; 3a281314
	v_xor_b32_e32 v15, v15, v1                                  ; 3a1e030f
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_pack_b32_f16 v21, v20, v20 op_sel:[1,0,0]                 ; d7110815 00022914
	v_pack_b32_f16 v22, v15, v15 op_sel:[1,0,0]                 ; d7110816 00021f0f
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v39, v39, v21                              ; 4a4e2b27
	v_add_nc_u32_e32 v42, v42, v22                              ; 4a542d2a
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_add_nc_u32_e32 v14, v14, v18                              ; 4a1c250e
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v16, v16, v14                                 ; 3a201d10
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_add3_u32 v9, s69, v9, v13                                 ; d6550009 04361245
	v_pack_b32_f16 v23, v16, v16 op_sel:[1,0,0]                 ; d7110817 00022110
	v_add3_u32 v1, s64, v1, v5                                  ; d6550001 04160240
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v21, v21, v9                                  ; 3a2a1315
	v_add_nc_u32_e32 v33, v33, v23                              ; 4a422f21
	v_xor_b32_e32 v22, v22, v1                                  ; 3a2c0316
	v_alignbit_b32 v21, v21, v21, s15                           ; d6160015 003e2b15
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_alignbit_b32 v22, v22, v22, s15                           ; d6160016 003e2d16
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v39, v39, v21                              ; 4a4e2b27
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_xor_b32_e32 v17, v17, v19                                 ; 3a222711
	v_add_nc_u32_e32 v42, v42, v22                              ; 4a542d2a
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_add_nc_u32_e32 v14, v14, v18                              ; 4a1c250e
	v_pack_b32_f16 v24, v17, v17 op_sel:[1,0,0]                 ; d7110818 00022311
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c4
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v23, v23, v14                                 ; 3a2e1d17
	v_add_nc_u32_e32 v36, v36, v24                              ; 4a483124
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v23, v23, v23, s15                           ; d6160017 003e2f17
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v33, v33, v23                              ; 4a422f21
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_add3_u32 v19, s65, v19, v8                                ; d6550013 04222641
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_1) ; bf8700a2
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_xor_b32_e32 v24, v24, v19                                 ; 3a302718
	v_alignbit_b32 v24, v24, v24, s15                           ; d6160018 003e3118
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v36, v36, v24                              ; 4a483124
	v_xor_b32_e32 v23, v23, v1                                  ; 3a2e0317
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_pack_b32_f16 v26, v23, v23 op_sel:[1,0,0]                 ; d711081a 00022f17
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v36, v36, v26                              ; 4a483524
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v22, v22, v9                                  ; 3a2c1316
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_pack_b32_f16 v25, v22, v22 op_sel:[1,0,0]                 ; d7110819 00022d16
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v33, v33, v25                              ; 4a423321
	v_xor_b32_e32 v26, v26, v1                                  ; 3a34031a
	v_xor_b32_e32 v24, v24, v14                                 ; 3a301d18
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_alignbit_b32 v26, v26, v26, s15                           ; d616001a 003e351a
	v_pack_b32_f16 v27, v24, v24 op_sel:[1,0,0]                 ; d711081b 00023118
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v36, v36, v26                              ; 4a483524
	v_add_nc_u32_e32 v39, v39, v27                              ; 4a4e3727
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v25, v25, v9                                  ; 3a321319
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v21, v21, v19                                 ; 3a2a2715
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v25, v25, v25, s15                           ; d6160019 003e3319
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_pack_b32_f16 v28, v21, v21 op_sel:[1,0,0]                 ; d711081c 00022b15
	v_add3_u32 v14, s67, v14, v5                                ; d655000e 04161c43
	v_add_nc_u32_e32 v33, v33, v25                              ; 4a423321
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v42, v42, v28                              ; 4a54392a
	v_xor_b32_e32 v27, v27, v14                                 ; 3a361d1b
	v_add3_u32 v9, s68, v9, v13                                 ; d6550009 04361244
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_alignbit_b32 v27, v27, v27, s15                           ; d616001b 003e371b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v39, v39, v27                              ; 4a4e3727
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v28, v28, v19                                 ; 3a38271c
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v28, v28, v28, s15                           ; d616001c 003e391c
	v_add_nc_u32_e32 v1, v1, v5                                 ; 4a020b01
	v_add_nc_u32_e32 v42, v42, v28                              ; 4a54392a
	v_xor_b32_e32 v28, v28, v9                                  ; 3a38131c
	v_xor_b32_e32 v25, v25, v1                                  ; 3a320319
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_pack_b32_f16 v29, v28, v28 op_sel:[1,0,0]                 ; d711081d 0002391c
	v_pack_b32_f16 v30, v25, v25 op_sel:[1,0,0]                 ; d711081e 00023319
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v39, v39, v29                              ; 4a4e3b27
	v_add_nc_u32_e32 v42, v42, v30                              ; 4a543d2a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_add3_u32 v14, s69, v14, v18                               ; d655000e 044a1c45
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v26, v26, v14                                 ; 3a341d1a
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v9, s64, v9, v13                                 ; d6550009 04361240
	v_pack_b32_f16 v31, v26, v26 op_sel:[1,0,0]                 ; d711081f 0002351a
	v_add3_u32 v1, s66, v1, v5                                  ; d6550001 04160242
	v_xor_b32_e32 v29, v29, v9                                  ; 3a3a131d
	v_add_nc_u32_e32 v33, v33, v31                              ; 4a423f21
	v_xor_b32_e32 v30, v30, v1                                  ; 3a3c031e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v29, v29, v29, s15                           ; d616001d 003e3b1d
	v_add3_u32 v19, s65, v19, v8                                ; d6550013 04222641
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_alignbit_b32 v30, v30, v30, s15                           ; d616001e 003e3d1e
	v_add_nc_u32_e32 v39, v39, v29                              ; 4a4e3b27
	v_xor_b32_e32 v27, v27, v19                                 ; 3a36271b
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v42, v42, v30                              ; 4a543d2a
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v32, v27, v27 op_sel:[1,0,0]                 ; d7110820 0002371b
	v_add_nc_u32_e32 v14, v14, v18                              ; 4a1c250e
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v36, v36, v32                              ; 4a484124
	v_xor_b32_e32 v31, v31, v14                                 ; 3a3e1d1f
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_alignbit_b32 v31, v31, v31, s15                           ; d616001f 003e3f1f
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v33, v33, v31                              ; 4a423f21
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v19, s70, v19, v8                                ; d6550013 04222646
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_xor_b32_e32 v32, v32, v19                                 ; 3a402720
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v32, v32, v32, s15                           ; d6160020 003e4120
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	v_add_nc_u32_e32 v36, v36, v32                              ; 4a484124
	v_xor_b32_e32 v31, v31, v1                                  ; 3a3e031f
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_pack_b32_f16 v35, v31, v31 op_sel:[1,0,0]                 ; d7110823 00023f1f
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v36, v36, v35                              ; 4a484724
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v30, v30, v9                                  ; 3a3c131e
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v34, v30, v30 op_sel:[1,0,0]                 ; d7110822 00023d1e
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	v_add_nc_u32_e32 v33, v33, v34                              ; 4a424521
	v_xor_b32_e32 v32, v32, v14                                 ; 3a401d20
	v_xor_b32_e32 v35, v35, v1                                  ; 3a460323
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_pack_b32_f16 v37, v32, v32 op_sel:[1,0,0]                 ; d7110825 00024120
	v_alignbit_b32 v35, v35, v35, s15                           ; d6160023 003e4723
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v39, v39, v37                              ; 4a4e4b27
	v_add_nc_u32_e32 v36, v36, v35                              ; 4a484724
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v34, v34, v9                                  ; 3a441322
	v_xor_b32_e32 v29, v29, v19                                 ; 3a3a271d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_alignbit_b32 v34, v34, v34, s15                           ; d6160022 003e4522
	v_pack_b32_f16 v38, v29, v29 op_sel:[1,0,0]                 ; d7110826 00023b1d
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	v_add_nc_u32_e32 v33, v33, v34                              ; 4a424521
	v_add_nc_u32_e32 v42, v42, v38                              ; 4a544d2a
	v_add_nc_u32_e32 v9, v9, v13                                ; 4a121b09
	v_xor_b32_e32 v37, v37, v14                                 ; 3a4a1d25
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_alignbit_b32 v37, v37, v37, s15                           ; d6160025 003e4b25
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v39, v39, v37                              ; 4a4e4b27
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v38, v38, v19                                 ; 3a4c2726
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v38, v38, v38, s15                           ; d6160026 003e4d26
	v_add3_u32 v1, s69, v1, v5                                  ; d6550001 04160245
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v42, v42, v38                              ; 4a544d2a
	v_xor_b32_e32 v38, v38, v9                                  ; 3a4c1326
	v_xor_b32_e32 v34, v34, v1                                  ; 3a440322
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_pack_b32_f16 v40, v38, v38 op_sel:[1,0,0]                 ; d7110828 00024d26
	v_pack_b32_f16 v41, v34, v34 op_sel:[1,0,0]                 ; d7110829 00024522
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870133
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v39, v39, v40                              ; 4a4e5127
	v_add_nc_u32_e32 v42, v42, v41                              ; 4a54532a
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_add3_u32 v14, s64, v14, v18                               ; d655000e 044a1c40
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_xor_b32_e32 v35, v35, v14                                 ; 3a461d23
	v_add3_u32 v9, s66, v9, v13                                 ; d6550009 04361242
	v_add3_u32 v1, s67, v1, v5                                  ; d6550001 04160243
	v_pack_b32_f16 v43, v35, v35 op_sel:[1,0,0]                 ; d711082b 00024723
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v40, v40, v9                                  ; 3a501328
	v_xor_b32_e32 v41, v41, v1                                  ; 3a520329
	v_add_nc_u32_e32 v33, v33, v43                              ; 4a425721
	v_alignbit_b32 v40, v40, v40, s15                           ; d6160028 003e5128
	v_alignbit_b32 v41, v41, v41, s15                           ; d6160029 003e5329
	v_add3_u32 v19, s70, v19, v8                                ; d6550013 04222646
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v39, v39, v40                              ; 4a4e5127
	v_add_nc_u32_e32 v42, v42, v41                              ; 4a54532a
	v_xor_b32_e32 v37, v37, v19                                 ; 3a4a2725
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_pack_b32_f16 v44, v37, v37 op_sel:[1,0,0]                 ; d711082c 00024b25
	v_add3_u32 v14, s65, v14, v18                               ; d655000e 044a1c41
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_2) ; bf870144
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_add_nc_u32_e32 v36, v36, v44                              ; 4a485924
	v_xor_b32_e32 v43, v43, v14                                 ; 3a561d2b
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_alignbit_b32 v43, v43, v43, s15                           ; d616002b 003e572b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v33, v33, v43                              ; 4a425721
	v_add3_u32 v19, s68, v19, v8                                ; d6550013 04222644
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v44, v44, v19                                 ; 3a58272c
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_alignbit_b32 v44, v44, v44, s15                           ; d616002c 003e592c
	v_add_nc_u32_e32 v1, v1, v13                                ; 4a021b01
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v36, v36, v44                              ; 4a485924
	v_xor_b32_e32 v43, v43, v1                                  ; 3a56032b
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_pack_b32_f16 v46, v43, v43 op_sel:[1,0,0]                 ; d711082e 0002572b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_add_nc_u32_e32 v36, v36, v46                              ; 4a485d24
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v41, v41, v9                                  ; 3a521329
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_pack_b32_f16 v45, v41, v41 op_sel:[1,0,0]                 ; d711082d 00025329
	v_add3_u32 v1, s69, v1, v13                                 ; d6550001 04360245
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v33, v33, v45                              ; 4a425b21
	v_xor_b32_e32 v46, v46, v1                                  ; 3a5c032e
	v_xor_b32_e32 v44, v44, v14                                 ; 3a581d2c
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_alignbit_b32 v46, v46, v46, s15                           ; d616002e 003e5d2e
	v_pack_b32_f16 v47, v44, v44 op_sel:[1,0,0]                 ; d711082f 0002592c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_add_nc_u32_e32 v36, v36, v46                              ; 4a485d24
	v_add_nc_u32_e32 v39, v39, v47                              ; 4a4e5f27
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v45, v45, v9                                  ; 3a5a132d
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v40, v40, v19                                 ; 3a502728
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v45, v45, v45, s15                           ; d616002d 003e5b2d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_pack_b32_f16 v3, v40, v40 op_sel:[1,0,0]                  ; d7110803 00025128
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	v_add_nc_u32_e32 v33, v33, v45                              ; 4a425b21
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v42, v42, v3                               ; 4a54072a
	v_xor_b32_e32 v47, v47, v14                                 ; 3a5e1d2f
	v_add_nc_u32_e32 v9, v9, v13                                ; 4a121b09
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_alignbit_b32 v47, v47, v47, s15                           ; d616002f 003e5f2f
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add_nc_u32_e32 v39, v39, v47                              ; 4a4e5f27
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v19, s65, v19, v18                               ; d6550013 044a2641
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v3, v3, v19                                   ; 3a062703
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v3, v3, v3, s15                              ; d6160003 003e0703
	v_add3_u32 v1, s64, v1, v5                                  ; d6550001 04160240
	v_add_nc_u32_e32 v42, v42, v3                               ; 4a54072a
	v_xor_b32_e32 v3, v3, v9                                    ; 3a061303
	v_xor_b32_e32 v45, v45, v1                                  ; 3a5a032d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_pack_b32_f16 v4, v3, v3 op_sel:[1,0,0]                    ; d7110804 00020703
	v_pack_b32_f16 v6, v45, v45 op_sel:[1,0,0]                  ; d7110806 00025b2d
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v39, v39, v4                               ; 4a4e0927
	v_add_nc_u32_e32 v42, v42, v6                               ; 4a540d2a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_add3_u32 v14, s66, v14, v18                               ; d655000e 044a1c42
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v46, v46, v14                                 ; 3a5c1d2e
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v9, s67, v9, v13                                 ; d6550009 04361243
	v_pack_b32_f16 v7, v46, v46 op_sel:[1,0,0]                  ; d7110807 00025d2e
	v_add_nc_u32_e32 v1, v1, v5                                 ; 4a020b01
	v_xor_b32_e32 v4, v4, v9                                    ; 3a081304
	v_add_nc_u32_e32 v33, v33, v7                               ; 4a420f21
	v_xor_b32_e32 v6, v6, v1                                    ; 3a0c0306
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v4, v4, v4, s15                              ; d6160004 003e0904
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_add3_u32 v19, s68, v19, v8                                ; d6550013 04222644
	v_alignbit_b32 v6, v6, v6, s15                              ; d6160006 003e0d06
	v_add_nc_u32_e32 v39, v39, v4                               ; 4a4e0927
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_xor_b32_e32 v47, v47, v19                                 ; 3a5e272f
	v_add_nc_u32_e32 v42, v42, v6                               ; 4a540d2a
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_add3_u32 v14, s70, v14, v18                               ; d655000e 044a1c46
	v_pack_b32_f16 v10, v47, v47 op_sel:[1,0,0]                 ; d711080a 00025f2f
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v7, v7, v14                                   ; 3a0e1d07
	v_add_nc_u32_e32 v36, v36, v10                              ; 4a481524
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_alignbit_b32 v7, v7, v7, s15                              ; d6160007 003e0f07
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_add_nc_u32_e32 v33, v33, v7                               ; 4a420f21
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v18, v18, v33                                 ; 3a244312
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add3_u32 v1, s69, v1, v13                                 ; d6550001 04360245
	v_xor_b32_e32 v10, v10, v19                                 ; 3a14270a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v7, v7, v1                                    ; 3a0e0307
	v_alignbit_b32 v10, v10, v10, s15                           ; d616000a 003e150a
	v_pack_b32_f16 v12, v7, v7 op_sel:[1,0,0]                   ; d711080c 00020f07
	v_add_nc_u32_e32 v36, v36, v10                              ; 4a481524
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_add_nc_u32_e32 v36, v36, v12                              ; 4a481924
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add3_u32 v14, s65, v14, v5                                ; d655000e 04161c41
	v_xor_b32_e32 v6, v6, v9                                    ; 3a0c1306
	v_add3_u32 v1, s64, v1, v13                                 ; d6550001 04360240
	v_xor_b32_e32 v10, v10, v14                                 ; 3a141d0a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_pack_b32_f16 v11, v6, v6 op_sel:[1,0,0]                   ; d711080b 00020d06
	v_xor_b32_e32 v12, v12, v1                                  ; 3a18030c
	v_pack_b32_f16 v15, v10, v10 op_sel:[1,0,0]                 ; d711080f 0002150a
	v_add_nc_u32_e32 v33, v33, v11                              ; 4a421721
	v_alignbit_b32 v12, v12, v12, s15                           ; d616000c 003e190c
	v_add_nc_u32_e32 v39, v39, v15                              ; 4a4e1f27
	v_add_nc_u32_e32 v19, v19, v18                              ; 4a262513
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_add_nc_u32_e32 v36, v36, v12                              ; 4a481924
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v4, v4, v19                                   ; 3a082704
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_pack_b32_f16 v16, v4, v4 op_sel:[1,0,0]                   ; d7110810 00020904
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v9, v9, v8                                 ; 4a121109
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v14, v14, v5                               ; 4a1c0b0e
	v_add_nc_u32_e32 v42, v42, v16                              ; 4a54212a
	v_xor_b32_e32 v11, v11, v9                                  ; 3a16130b
	v_add_nc_u32_e32 v9, v9, v13                                ; 4a121b09
	v_xor_b32_e32 v15, v15, v14                                 ; 3a1e1d0f
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	s_delay_alu instid0(VALU_DEP_4) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870194
	v_alignbit_b32 v11, v11, v11, s15                           ; d616000b 003e170b
	v_alignbit_b32 v15, v15, v15, s15                           ; d616000f 003e1f0f
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add_nc_u32_e32 v33, v33, v11                              ; 4a421721
	v_add_nc_u32_e32 v39, v39, v15                              ; 4a4e1f27
	v_add3_u32 v19, s70, v19, v18                               ; d6550013 044a2646
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_xor_b32_e32 v16, v16, v19                                 ; 3a202710
	v_alignbit_b32 v16, v16, v16, s15                           ; d6160010 003e2110
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_add_nc_u32_e32 v42, v42, v16                              ; 4a54212a
	v_xor_b32_e32 v16, v16, v9                                  ; 3a201310
	v_xor_b32_e32 v18, v18, v42                                 ; 3a245512
	v_pack_b32_f16 v17, v16, v16 op_sel:[1,0,0]                 ; d7110811 00022110
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_2) ; bf870132
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	v_add_nc_u32_e32 v20, v39, v17                              ; 4a282327
	s_mov_b64 s[72:73], exec                                    ; bec8017e
	v_add3_u32 v14, s67, v14, v18                               ; d655000e 044a1c43
	v_xor_b32_e32 v13, v13, v20                                 ; 3a1a290d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v12, v12, v14                                 ; 3a181d0c
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_pack_b32_f16 v21, v12, v12 op_sel:[1,0,0]                 ; d7110815 0002190c
	v_add_nc_u32_e32 v9, v9, v13                                ; 4a121b09
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870092
	v_add_nc_u32_e32 v22, v33, v21                              ; 4a2c2b21
	v_xor_b32_e32 v18, v18, v22                                 ; 3a242d12
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_alignbit_b32 v18, v18, v18, s12                           ; d6160012 00322512
	v_add3_u32 v14, s68, v14, v18                               ; d655000e 044a1c44
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_xor_b32_e32 v21, v21, v14                                 ; 3a2a1d15
	v_alignbit_b32 v21, v21, v21, s15                           ; d6160015 003e2b15
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_add_nc_u32_e32 v22, v22, v21                              ; 4a2c2b16
	v_xor_b32_e32 v23, v9, v22                                  ; 3a2e2d09
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_and_b32_e32 v24, s4, v23                                  ; 36302e04
	v_cmpx_eq_i32_e32 0, v24                                    ; 7d843080
	s_cbranch_execz BB66                                        ; bfa50116
BB11:
	v_xor_b32_e32 v8, v8, v33                                   ; 3a104308
	v_xor_b32_e32 v5, v5, v39                                   ; 3a0a4f05
	v_xor_b32_e32 v17, v17, v9                                  ; 3a221311
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c3
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v17, v17, v17, s15                           ; d6160011 003e2311
	v_xor_b32_e32 v18, v18, v22                                 ; 3a242d12
	v_add3_u32 v1, s66, v1, v5                                  ; d6550001 04160242
	v_add_nc_u32_e32 v20, v20, v17                              ; 4a282314
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_alignbit_b32 v18, v18, v18, s1                            ; d6160012 00062512
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_xor_b32_e32 v11, v11, v1                                  ; 3a16030b
	v_xor_b32_e32 v13, v13, v20                                 ; 3a1a290d
	v_xor_b32_e32 v15, v15, v19                                 ; 3a1e270f
	v_pack_b32_f16 v3, v11, v11 op_sel:[1,0,0]                  ; d7110803 0002170b
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_pack_b32_f16 v4, v15, v15 op_sel:[1,0,0]                  ; d7110804 00021f0f
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v42, v42, v3                               ; 4a54072a
	v_add_nc_u32_e32 v36, v36, v4                               ; 4a480924
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_xor_b32_e32 v14, v14, v20                                 ; 3a1c290e
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v5, v5, v5, s12                              ; d6160005 00320b05
	v_alignbit_b32 v8, v8, v8, s12                              ; d6160008 00321108
	v_xor_b32_e32 v13, v13, v21                                 ; 3a1a2b0d
	s_delay_alu instid0(VALU_DEP_3)                             ; bf870003
	v_add_nc_u32_e32 v1, v1, v5                                 ; 4a020b01
	v_xor_b32_e32 v18, v18, v17                                 ; 3a242312
	v_add_nc_u32_e32 v19, v19, v8                               ; 4a261113
	v_and_b32_e32 v6, 0xff00, v23                               ; 360c2eff 0000ff00
	v_lshlrev_b32_e32 v7, 24, v23                               ; 300e2e98
	v_lshrrev_b32_e32 v9, 8, v23                                ; 32122e88
	v_xor_b32_e32 v3, v3, v1                                    ; 3a060303
	v_lshrrev_b32_e32 v10, 24, v23                              ; 32142e98
	v_xor_b32_e32 v4, v4, v19                                   ; 3a082704
	s_mov_b64 s[74:75], exec                                    ; beca017e
	v_lshl_or_b32 v6, v6, 8, v7                                 ; d6560006 041d1106
	v_alignbit_b32 v3, v3, v3, s15                              ; d6160003 003e0703
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v4, v4, v4, s15                              ; d6160004 003e0904
	v_and_or_b32 v9, 0xff00, v9, v6                             ; d6570009 041a12ff 0000ff00
	v_add_nc_u32_e32 v42, v42, v3                               ; 4a54072a
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add_nc_u32_e32 v36, v36, v4                               ; 4a480924
	v_or_b32_e32 v9, v9, v10                                    ; 38121509
	v_xor_b32_e32 v5, v5, v42                                   ; 3a0a5505
	v_xor_b32_e32 v19, v19, v42                                 ; 3a265513
	v_xor_b32_e32 v8, v8, v36                                   ; 3a104908
	v_xor_b32_e32 v1, v1, v36                                   ; 3a024901
	s_delay_alu instid0(VALU_DEP_4) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870194
	v_alignbit_b32 v5, v5, v5, s1                               ; d6160005 00060b05
	v_alignbit_b32 v8, v8, v8, s1                               ; d6160008 00061108
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v5, v5, v4                                    ; 3a0a0905
	v_xor_b32_e32 v8, v8, v3                                    ; 3a100708
	v_cmpx_eq_i32_e32 0, v23                                    ; 7d842e80
BB12:
	v_and_b32_e32 v3, 0xff00, v1                                ; 360602ff 0000ff00
	v_lshlrev_b32_e32 v4, 24, v1                                ; 30080298
	v_lshrrev_b32_e32 v6, 8, v1                                 ; 320c0288
	v_lshrrev_b32_e32 v7, 24, v1                                ; 320e0298
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v3, v3, 8, v4                                 ; d6560003 04111103
	v_and_or_b32 v6, 0xff00, v6, v3                             ; d6570006 040e0cff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v6, v6, v7                                     ; 380c0f06
	v_clz_i32_u32_e32 v6, v6                                    ; 7e0c7306
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_sub_co_u32 v10, vcc, 31, v6                               ; d7016a0a 00020c9f
	v_cndmask_b32_e32 v10, v10, v6, vcc                         ; 02140d0a
	s_delay_alu instid0(VALU_DEP_1)                             ; bf870001
	v_sub_nc_u32_e32 v10, 31, v10                               ; 4c14149f
	s_and_not1_b64 exec, s[74:75], exec                         ; 91fe7e4a
BB15:
	v_mov_b32_e32 v10, 0                                        ; 7e140280
BB17:
	s_mov_b64 exec, s[74:75]                                    ; befe014a
	v_clz_i32_u32_e32 v9, v9                                    ; 7e127309
	v_max_u32_e32 v23, v23, v1                                  ; 282e0317
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b2
	v_sub_co_u32 v3, vcc, 31, v9                                ; d7016a03 0002129f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v3, v3, v9, vcc                           ; 02061303
	v_sub_nc_u32_e32 v3, 31, v3                                 ; 4c06069f
	v_cmpx_eq_i32_e32 0, v23                                    ; 7d842e80
BB18:
	v_and_b32_e32 v1, 0xff00, v14                               ; 36021cff 0000ff00
	v_lshlrev_b32_e32 v4, 24, v14                               ; 30081c98
	v_lshrrev_b32_e32 v6, 8, v14                                ; 320c1c88
	v_lshrrev_b32_e32 v7, 24, v14                               ; 320e1c98
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v4                                 ; d6560001 04111101
	v_and_or_b32 v6, 0xff00, v6, v1                             ; d6570006 04060cff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v6, v6, v7                                     ; 380c0f06
	v_clz_i32_u32_e32 v6, v6                                    ; 7e0c7306
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v9, vcc, 31, v6                                ; d7016a09 00020c9f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v9, v9, v6, vcc                           ; 02120d09
	v_sub_nc_u32_e32 v9, 31, v9                                 ; 4c12129f
	s_and_not1_b64 exec, s[74:75], exec                         ; 91fe7e4a
BB21:
	v_mov_b32_e32 v9, 0                                         ; 7e120280
BB23:
	s_mov_b64 exec, s[74:75]                                    ; befe014a
	v_max_u32_e32 v23, v23, v14                                 ; 282e1d17
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v9, v9, v3, v10                                  ; d6550009 042a0709
	v_cmpx_eq_i32_e32 0, v23                                    ; 7d842e80
BB24:
	v_and_b32_e32 v1, 0xff00, v19                               ; 360226ff 0000ff00
	v_lshlrev_b32_e32 v3, 24, v19                               ; 30062698
	v_lshrrev_b32_e32 v4, 8, v19                                ; 32082688
	v_lshrrev_b32_e32 v6, 24, v19                               ; 320c2698
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v3                                 ; d6560001 040d1101
	v_and_or_b32 v4, 0xff00, v4, v1                             ; d6570004 040608ff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v4, v4, v6                                     ; 38080d04
	v_clz_i32_u32_e32 v4, v4                                    ; 7e087304
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v7, vcc, 31, v4                                ; d7016a07 0002089f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v7, v7, v4, vcc                           ; 020e0907
	v_sub_nc_u32_e32 v7, 31, v7                                 ; 4c0e0e9f
	s_and_not1_b64 exec, s[74:75], exec                         ; 91fe7e4a
BB27:
	v_mov_b32_e32 v7, 0                                         ; 7e0e0280
BB29:
	s_mov_b64 exec, s[74:75]                                    ; befe014a
	v_max_u32_e32 v23, v23, v19                                 ; 282e2717
	s_delay_alu instid0(VALU_DEP_1)                             ; bf870001
	v_cmpx_eq_i32_e32 0, v23                                    ; 7d842e80
BB30:
	v_and_b32_e32 v1, 0xff00, v8                                ; 360210ff 0000ff00
	v_lshlrev_b32_e32 v3, 24, v8                                ; 30061098
	v_lshrrev_b32_e32 v4, 8, v8                                 ; 32081088
	v_lshrrev_b32_e32 v6, 24, v8                                ; 320c1098
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v3                                 ; d6560001 040d1101
	v_and_or_b32 v4, 0xff00, v4, v1                             ; d6570004 040608ff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v4, v4, v6                                     ; 38080d04
	v_clz_i32_u32_e32 v4, v4                                    ; 7e087304
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v10, vcc, 31, v4                               ; d7016a0a 0002089f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v10, v10, v4, vcc                         ; 0214090a
	v_sub_nc_u32_e32 v10, 31, v10                               ; 4c14149f
	s_and_not1_b64 exec, s[74:75], exec                         ; 91fe7e4a
BB33:
	v_mov_b32_e32 v10, 0                                        ; 7e140280
BB35:
	s_mov_b64 exec, s[74:75]                                    ; befe014a
	v_max_u32_e32 v23, v23, v8                                  ; 282e1117
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v10, v10, v9, v7                                 ; d655000a 041e130a
	v_cmpx_eq_i32_e32 0, v23                                    ; 7d842e80
BB36:
	v_and_b32_e32 v1, 0xff00, v13                               ; 36021aff 0000ff00
	v_lshlrev_b32_e32 v3, 24, v13                               ; 30061a98
	v_lshrrev_b32_e32 v4, 8, v13                                ; 32081a88
	v_lshrrev_b32_e32 v6, 24, v13                               ; 320c1a98
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v3                                 ; d6560001 040d1101
	v_and_or_b32 v4, 0xff00, v4, v1                             ; d6570004 040608ff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v4, v4, v6                                     ; 38080d04
	v_clz_i32_u32_e32 v4, v4                                    ; 7e087304
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v7, vcc, 31, v4                                ; d7016a07 0002089f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v7, v7, v4, vcc                           ; 020e0907
	v_sub_nc_u32_e32 v7, 31, v7                                 ; 4c0e0e9f
	s_and_not1_b64 exec, s[74:75], exec                         ; 91fe7e4a
BB39:
	v_mov_b32_e32 v7, 0                                         ; 7e0e0280
BB41:
	s_mov_b64 exec, s[74:75]                                    ; befe014a
	v_max_u32_e32 v23, v23, v13                                 ; 282e1b17
	s_delay_alu instid0(VALU_DEP_1)                             ; bf870001
	v_cmpx_eq_i32_e32 0, v23                                    ; 7d842e80
BB42:
	v_and_b32_e32 v1, 0xff00, v5                                ; 36020aff 0000ff00
	v_lshlrev_b32_e32 v3, 24, v5                                ; 30060a98
	v_lshrrev_b32_e32 v4, 8, v5                                 ; 32080a88
	v_lshrrev_b32_e32 v6, 24, v5                                ; 320c0a98
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v3                                 ; d6560001 040d1101
	v_and_or_b32 v4, 0xff00, v4, v1                             ; d6570004 040608ff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v4, v4, v6                                     ; 38080d04
	v_clz_i32_u32_e32 v4, v4                                    ; 7e087304
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v8, vcc, 31, v4                                ; d7016a08 0002089f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v8, v8, v4, vcc                           ; 02100908
	v_sub_nc_u32_e32 v8, 31, v8                                 ; 4c10109f
	s_and_not1_b64 exec, s[74:75], exec                         ; 91fe7e4a
BB45:
	v_mov_b32_e32 v8, 0                                         ; 7e100280
BB47:
	s_mov_b64 exec, s[74:75]                                    ; befe014a
	v_max_u32_e32 v23, v23, v5                                  ; 282e0b17
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v8, v8, v10, v7                                  ; d6550008 041e1508
	v_cmpx_eq_i32_e32 0, v23                                    ; 7d842e80
BB48:
	v_and_b32_e32 v1, 0xff00, v18                               ; 360224ff 0000ff00
	v_lshlrev_b32_e32 v3, 24, v18                               ; 30062498
	v_lshrrev_b32_e32 v4, 8, v18                                ; 32082488
	v_lshrrev_b32_e32 v18, 24, v18                              ; 32242498
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v3                                 ; d6560001 040d1101
	v_and_or_b32 v4, 0xff00, v4, v1                             ; d6570004 040608ff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v4, v4, v18                                    ; 38082504
	v_clz_i32_u32_e32 v4, v4                                    ; 7e087304
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v5, vcc, 31, v4                                ; d7016a05 0002089f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v5, v5, v4, vcc                           ; 020a0905
	v_sub_nc_u32_e32 v5, 31, v5                                 ; 4c0a0a9f
	s_and_not1_b64 exec, s[74:75], exec                         ; 91fe7e4a
BB51:
	v_mov_b32_e32 v5, 0                                         ; 7e0a0280
BB53:
	s_mov_b64 exec, s[74:75]                                    ; befe014a
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_add_nc_u32_e32 v8, v8, v5                                 ; 4a100b08
	v_cmpx_le_u32_e32 s10, v8                                   ; 7d96100a
BB54:
	v_mov_b32_e32 v3, s9                                        ; 7e060209
	s_or_b64 s[60:61], s[60:61], exec                           ; 8cbc7e3c
	s_and_not1_b64 s[74:75], s[74:75], exec                     ; 91ca7e4a
	s_and_not1_b64 s[72:73], s[72:73], exec                     ; 91c87e48
	s_cbranch_scc0 BB70                                         ; bfa10007
BB66:
	s_mov_b64 exec, s[72:73]                                    ; befe0148
	s_add_u32 s0, s0, 1                                         ; 80008100
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_cmp_ge_u32 s0, s14                                        ; bf090e00
	s_cbranch_scc0 BB4                                          ; bfa1f6e0
BB67:
	v_mov_b32_e32 v2, 0                                         ; 7e040280
	v_mov_b32_e32 v3, 0                                         ; 7e060280
BB70:
	s_mov_b64 exec, s[54:55]                                    ; befe0136
	s_branch BB133                                              ; bfa00958
BB71:
	s_mov_b64 s[4:5], exec                                      ; be84017e
	s_mov_b32 s0, 0                                             ; be800080
	s_mov_b64 s[60:61], 0                                       ; bebc0180
	s_mov_b64 s[62:63], 0                                       ; bebe0180
	s_nop 0                                                     ; bf800000
	(then repeated 4 times)
BB72:
	s_and_b32 s6, s0, 63                                        ; 8b06bf00
	s_cbranch_scc1 BB74                                         ; bfa2000b
BB73:
	s_load_b128 s[72:75], s[2:3], 0x10                          ; f4081201 f8000010
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	buffer_load_b32 v1, off, s[72:75], 0 glc                    ; e0504000 80120180
	s_waitcnt vmcnt(0)                                          ; bf8903f7
	v_readfirstlane_b32 s6, v1                                  ; 7e0c0501
	s_cmp_lg_i32 s6, 0                                          ; bf018006
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_cselect_b64 s[6:7], -1, 0                                 ; 988680c1
	s_branch BB75                                               ; bfa00001
BB74:
	s_mov_b64 s[6:7], 0                                         ; be860180
BB75:
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_and_b64 s[6:7], s[6:7], exec                              ; 8b867e06
	s_cbranch_scc0 BB78                                         ; bfa10004
BB76:
	s_or_b64 s[62:63], s[62:63], exec                           ; 8cbe7e3e
	v_mov_b32_e32 v2, 0                                         ; 7e040280
	v_mov_b32_e32 v3, 0                                         ; 7e060280
	s_branch BB132                                              ; bfa00939
BB78:
	v_add3_u32 v2, s8, s0, v0                                   ; d6550002 04000008
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_cmp_gt_u32_e32 vcc, s8, v2                                ; 7c980408
	v_add_co_ci_u32_e64 v3, s[6:7], 0, s9, vcc                  ; d5200603 01a81280
	s_add_u32 s6, s37, s48                                      ; 80063025
	s_delay_alu instid0(SALU_CYCLE_1) | instskip(SKIP_2) | instid1(SALU_CYCLE_1) ; bf8704b9
	s_add_u32 s6, s6, s26                                       ; 80061a06
	v_add3_u32 v7, v3, s43, s54                                 ; d6550007 00d85703
	s_xor_b32 s7, s40, s6                                       ; 8d070628
	s_pack_hl_b32_b16 s7, s7, s7                                ; 9a870707
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a1
	v_xor_b32_e32 v8, s44, v7                                   ; 3a100e2c
	s_add_u32 s11, s52, s7                                      ; 800b0734
	s_xor_b32 s32, s48, s11                                     ; 8d200b30
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(SALU_CYCLE_1) ; bf8704a1
	v_pack_b32_f16 v9, v8, v8 op_sel:[1,0,0]                    ; d7110809 00021108
	s_mov_b32 s33, s32                                          ; bea10020
	s_lshr_b64 s[32:33], s[32:33], s13                          ; 85a00d20
	s_add_u32 s27, s34, s38                                     ; 801b2622
	v_add3_u32 v1, v2, s6, s32                                  ; d6550001 00800d02
	v_add_nc_u32_e32 v10, s36, v9                               ; 4a141224
	s_add_u32 s27, s27, s18                                     ; 801b121b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v4, s7, v1                                    ; 3a080207
	v_xor_b32_e32 v11, s54, v10                                 ; 3a161436
	v_alignbit_b32 v4, v4, v4, s15                              ; d6160004 003e0904
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_add_nc_u32_e32 v5, s11, v4                                ; 4a0a080b
	v_xor_b32_e32 v4, s27, v4                                   ; 3a08081b
	v_add3_u32 v7, s29, v7, v11                                 ; d6550007 042e0e1d
	v_xor_b32_e32 v6, s32, v5                                   ; 3a0c0a20
	v_pack_b32_f16 v12, v4, v4 op_sel:[1,0,0]                   ; d711080c 00020904
	v_xor_b32_e32 v9, v9, v7                                    ; 3a120f09
	v_add3_u32 v1, s19, s58, v1                                 ; d6550001 04047413
	s_delay_alu instid0(VALU_DEP_4) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870194
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_alignbit_b32 v9, v9, v9, s15                              ; d6160009 003e1309
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_add_nc_u32_e32 v10, v10, v9                               ; 4a14130a
	v_xor_b32_e32 v9, v9, v1                                    ; 3a120309
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_add_nc_u32_e32 v10, v10, v12                              ; 4a14190a
	v_pack_b32_f16 v15, v9, v9 op_sel:[1,0,0]                   ; d711080f 00021309
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c3
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_xor_b32_e32 v13, s38, v10                                 ; 3a1a1426
	v_add_nc_u32_e32 v16, s41, v15                              ; 4a201e29
	v_add3_u32 v7, s23, v7, v6                                  ; d6550007 041a0e17
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v17, s58, v16                                 ; 3a22203a
	v_xor_b32_e32 v18, s50, v7                                  ; 3a240e32
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v14, s22, s27, v13                               ; d655000e 04343616
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_pack_b32_f16 v19, v18, v18 op_sel:[1,0,0]                 ; d7110813 00022512
	v_xor_b32_e32 v12, v12, v14                                 ; 3a181d0c
	v_add3_u32 v1, s26, v1, v17                                 ; d6550001 0446021a
	v_add_nc_u32_e32 v20, s47, v19                              ; 4a28262f
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v12, v12, v12, s15                           ; d616000c 003e190c
	v_xor_b32_e32 v15, v15, v1                                  ; 3a1e030f
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s20, s49, v11                               ; d6550015 042c6214
	v_add_nc_u32_e32 v10, v10, v12                              ; 4a14190a
	v_alignbit_b32 v15, v15, v15, s15                           ; d616000f 003e1f0f
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v22, s56, v21                                 ; 3a2c2a38
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_add_nc_u32_e32 v16, v16, v15                              ; 4a201f10
	v_add3_u32 v7, s16, v7, v6                                  ; d6550007 041a0e10
	v_pack_b32_f16 v23, v22, v22 op_sel:[1,0,0]                 ; d7110817 00022d16
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v19, v19, v7                                  ; 3a260f13
	v_add_nc_u32_e32 v5, v5, v23                                ; 4a0a2f05
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v19, v19, v19, s15                           ; d6160013 003e2713
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	v_add3_u32 v14, s17, v14, v17                               ; d655000e 04461c11
	v_add_nc_u32_e32 v20, v20, v19                              ; 4a282714
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s29, v21, v11                               ; d6550015 042e2a1d
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_xor_b32_e32 v23, v23, v21                                 ; 3a2e2b17
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v1, v3, v1, v6                                   ; d6550001 041a0303
	v_alignbit_b32 v23, v23, v23, s15                           ; d6160017 003e2f17
	v_xor_b32_e32 v12, v12, v1                                  ; 3a18030c
	v_add_nc_u32_e32 v5, v5, v23                                ; 4a0a2f05
	v_xor_b32_e32 v23, v23, v14                                 ; 3a2e1d17
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_pack_b32_f16 v25, v12, v12 op_sel:[1,0,0]                 ; d7110819 0002190c
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	v_pack_b32_f16 v24, v23, v23 op_sel:[1,0,0]                 ; d7110818 00022f17
	v_add_nc_u32_e32 v5, v5, v25                                ; 4a0a3305
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v20, v20, v24                              ; 4a283114
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_add3_u32 v7, s25, v7, v11                                 ; d6550007 042e0e19
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v15, v15, v7                                  ; 3a1e0f0f
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v1, s21, v1, v6                                  ; d6550001 041a0215
	v_pack_b32_f16 v26, v15, v15 op_sel:[1,0,0]                 ; d711081a 00021f0f
	v_add3_u32 v14, v2, v14, v17                                ; d655000e 04461d02
	v_xor_b32_e32 v25, v25, v1                                  ; 3a320319
	v_add_nc_u32_e32 v10, v10, v26                              ; 4a14350a
	v_xor_b32_e32 v24, v24, v14                                 ; 3a301d18
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v25, v25, v25, s15                           ; d6160019 003e3319
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_add3_u32 v21, s31, v21, v13                               ; d6550015 04362a1f
	v_alignbit_b32 v24, v24, v24, s15                           ; d6160018 003e3118
	v_add_nc_u32_e32 v5, v5, v25                                ; 4a0a3305
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_xor_b32_e32 v19, v19, v21                                 ; 3a262b13
	v_add_nc_u32_e32 v20, v20, v24                              ; 4a283114
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_add3_u32 v7, s30, v7, v11                                 ; d6550007 042e0e1e
	v_pack_b32_f16 v27, v19, v19 op_sel:[1,0,0]                 ; d711081b 00022713
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_xor_b32_e32 v26, v26, v7                                  ; 3a340f1a
	v_add_nc_u32_e32 v16, v16, v27                              ; 4a203710
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_alignbit_b32 v26, v26, v26, s15                           ; d616001a 003e351a
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_add_nc_u32_e32 v10, v10, v26                              ; 4a14350a
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_add3_u32 v21, s24, v21, v13                               ; d6550015 04362a18
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_xor_b32_e32 v27, v27, v21                                 ; 3a362b1b
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_alignbit_b32 v27, v27, v27, s15                           ; d616001b 003e371b
	v_add3_u32 v1, s26, v1, v17                                 ; d6550001 0446021a
	v_add_nc_u32_e32 v16, v16, v27                              ; 4a203710
	v_xor_b32_e32 v26, v26, v1                                  ; 3a34031a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_pack_b32_f16 v29, v26, v26 op_sel:[1,0,0]                 ; d711081d 0002351a
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v16, v16, v29                              ; 4a203b10
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v14, s19, v14, v13                               ; d655000e 04361c13
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v25, v25, v14                                 ; 3a321d19
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v28, v25, v25 op_sel:[1,0,0]                 ; d711081c 00023319
	v_add3_u32 v1, v3, v1, v17                                  ; d6550001 04460303
	v_add3_u32 v7, s29, v7, v6                                  ; d6550007 041a0e1d
	v_add_nc_u32_e32 v10, v10, v28                              ; 4a14390a
	v_xor_b32_e32 v29, v29, v1                                  ; 3a3a031d
	v_xor_b32_e32 v27, v27, v7                                  ; 3a360f1b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_alignbit_b32 v29, v29, v29, s15                           ; d616001d 003e3b1d
	v_pack_b32_f16 v30, v27, v27 op_sel:[1,0,0]                 ; d711081e 0002371b
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v16, v16, v29                              ; 4a203b10
	v_add_nc_u32_e32 v20, v20, v30                              ; 4a283d14
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v14, s20, v14, v13                               ; d655000e 04361c14
	v_add3_u32 v21, s23, v21, v11                               ; d6550015 042e2a17
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_xor_b32_e32 v28, v28, v14                                 ; 3a381d1c
	v_xor_b32_e32 v24, v24, v21                                 ; 3a302b18
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_alignbit_b32 v28, v28, v28, s15                           ; d616001c 003e391c
	v_pack_b32_f16 v31, v24, v24 op_sel:[1,0,0]                 ; d711081f 00023118
	v_add3_u32 v7, s18, v7, v6                                  ; d6550007 041a0e12
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v10, v10, v28                              ; 4a14390a
	v_add_nc_u32_e32 v5, v5, v31                                ; 4a0a3f05
	v_add3_u32 v14, s22, v14, v17                               ; d655000e 04461c16
	v_xor_b32_e32 v30, v30, v7                                  ; 3a3c0f1e
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v30, v30, v30, s15                           ; d616001e 003e3d1e
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v20, v20, v30                              ; 4a283d14
	v_add3_u32 v21, s30, v21, v11                               ; d6550015 042e2a1e
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_xor_b32_e32 v31, v31, v21                                 ; 3a3e2b1f
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_alignbit_b32 v31, v31, v31, s15                           ; d616001f 003e3f1f
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s25, v1, v6                                  ; d6550001 041a0219
	v_add_nc_u32_e32 v5, v5, v31                                ; 4a0a3f05
	v_xor_b32_e32 v31, v31, v14                                 ; 3a3e1d1f
	v_xor_b32_e32 v28, v28, v1                                  ; 3a38031c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	v_pack_b32_f16 v32, v31, v31 op_sel:[1,0,0]                 ; d7110820 00023f1f
	v_pack_b32_f16 v33, v28, v28 op_sel:[1,0,0]                 ; d7110821 0002391c
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v20, v20, v32                              ; 4a284114
	v_add_nc_u32_e32 v5, v5, v33                                ; 4a0a4305
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_add3_u32 v7, v2, v7, v11                                  ; d6550007 042e0f02
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_xor_b32_e32 v29, v29, v7                                  ; 3a3a0f1d
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v14, s21, v14, v17                               ; d655000e 04461c15
	v_pack_b32_f16 v34, v29, v29 op_sel:[1,0,0]                 ; d7110822 00023b1d
	v_add3_u32 v1, s16, v1, v6                                  ; d6550001 041a0210
	v_xor_b32_e32 v32, v32, v14                                 ; 3a401d20
	v_add_nc_u32_e32 v10, v10, v34                              ; 4a14450a
	v_xor_b32_e32 v33, v33, v1                                  ; 3a420321
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v32, v32, v32, s15                           ; d6160020 003e4120
	v_add3_u32 v21, s24, v21, v13                               ; d6550015 04362a18
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_alignbit_b32 v33, v33, v33, s15                           ; d6160021 003e4321
	v_add_nc_u32_e32 v20, v20, v32                              ; 4a284114
	v_xor_b32_e32 v30, v30, v21                                 ; 3a3c2b1e
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v5, v5, v33                                ; 4a0a4305
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_pack_b32_f16 v35, v30, v30 op_sel:[1,0,0]                 ; d7110823 00023d1e
	v_add3_u32 v7, s31, v7, v11                                 ; d6550007 042e0e1f
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_add_nc_u32_e32 v16, v16, v35                              ; 4a204710
	v_xor_b32_e32 v34, v34, v7                                  ; 3a440f22
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_alignbit_b32 v34, v34, v34, s15                           ; d6160022 003e4522
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v10, v10, v34                              ; 4a14450a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v21, s17, v21, v13                               ; d6550015 04362a11
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_xor_b32_e32 v35, v35, v21                                 ; 3a462b23
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v35, v35, v35, s15                           ; d6160023 003e4723
	v_add3_u32 v1, v3, v1, v17                                  ; d6550001 04460303
	v_add_nc_u32_e32 v16, v16, v35                              ; 4a204710
	v_xor_b32_e32 v34, v34, v1                                  ; 3a440322
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_pack_b32_f16 v37, v34, v34 op_sel:[1,0,0]                 ; d7110825 00024522
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v16, v16, v37                              ; 4a204b10
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v14, s26, v14, v13                               ; d655000e 04361c1a
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v33, v33, v14                                 ; 3a421d21
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v36, v33, v33 op_sel:[1,0,0]                 ; d7110824 00024321
	v_add3_u32 v1, s25, v1, v17                                 ; d6550001 04460219
	v_add3_u32 v7, s30, v7, v6                                  ; d6550007 041a0e1e
	v_add_nc_u32_e32 v10, v10, v36                              ; 4a14490a
	v_xor_b32_e32 v37, v37, v1                                  ; 3a4a0325
	v_xor_b32_e32 v35, v35, v7                                  ; 3a460f23
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_alignbit_b32 v37, v37, v37, s15                           ; d6160025 003e4b25
	v_pack_b32_f16 v38, v35, v35 op_sel:[1,0,0]                 ; d7110826 00024723
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v16, v16, v37                              ; 4a204b10
	v_add_nc_u32_e32 v20, v20, v38                              ; 4a284d14
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v14, s23, v14, v13                               ; d655000e 04361c17
	v_add3_u32 v21, s29, v21, v11                               ; d6550015 042e2a1d
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_xor_b32_e32 v36, v36, v14                                 ; 3a481d24
	v_xor_b32_e32 v32, v32, v21                                 ; 3a402b20
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_alignbit_b32 v36, v36, v36, s15                           ; d6160024 003e4924
	v_pack_b32_f16 v39, v32, v32 op_sel:[1,0,0]                 ; d7110827 00024120
	v_add3_u32 v7, s19, v7, v6                                  ; d6550007 041a0e13
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v10, v10, v36                              ; 4a14490a
	v_add_nc_u32_e32 v5, v5, v39                                ; 4a0a4f05
	v_add3_u32 v14, s20, v14, v17                               ; d655000e 04461c14
	v_xor_b32_e32 v38, v38, v7                                  ; 3a4c0f26
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v38, v38, v38, s15                           ; d6160026 003e4d26
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v20, v20, v38                              ; 4a284d14
	v_add3_u32 v21, s31, v21, v11                               ; d6550015 042e2a1f
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_xor_b32_e32 v39, v39, v21                                 ; 3a4e2b27
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_alignbit_b32 v39, v39, v39, s15                           ; d6160027 003e4f27
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, v2, v1, v6                                   ; d6550001 041a0302
	v_add_nc_u32_e32 v5, v5, v39                                ; 4a0a4f05
	v_xor_b32_e32 v39, v39, v14                                 ; 3a4e1d27
	v_xor_b32_e32 v36, v36, v1                                  ; 3a480324
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	v_pack_b32_f16 v40, v39, v39 op_sel:[1,0,0]                 ; d7110828 00024f27
	v_pack_b32_f16 v41, v36, v36 op_sel:[1,0,0]                 ; d7110829 00024924
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v20, v20, v40                              ; 4a285114
	v_add_nc_u32_e32 v5, v5, v41                                ; 4a0a5305
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_add3_u32 v7, s21, v7, v11                                 ; d6550007 042e0e15
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_xor_b32_e32 v37, v37, v7                                  ; 3a4a0f25
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v14, s16, v14, v17                               ; d655000e 04461c10
	v_pack_b32_f16 v42, v37, v37 op_sel:[1,0,0]                 ; d711082a 00024b25
	v_add3_u32 v1, s18, v1, v6                                  ; d6550001 041a0212
	v_xor_b32_e32 v40, v40, v14                                 ; 3a501d28
	v_add_nc_u32_e32 v10, v10, v42                              ; 4a14550a
	v_xor_b32_e32 v41, v41, v1                                  ; 3a520329
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v40, v40, v40, s15                           ; d6160028 003e5128
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_add3_u32 v21, s17, v21, v13                               ; d6550015 04362a11
	v_alignbit_b32 v41, v41, v41, s15                           ; d6160029 003e5329
	v_add_nc_u32_e32 v20, v20, v40                              ; 4a285114
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_xor_b32_e32 v38, v38, v21                                 ; 3a4c2b26
	v_add_nc_u32_e32 v5, v5, v41                                ; 4a0a5305
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_add3_u32 v7, s24, v7, v11                                 ; d6550007 042e0e18
	v_pack_b32_f16 v43, v38, v38 op_sel:[1,0,0]                 ; d711082b 00024d26
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_xor_b32_e32 v42, v42, v7                                  ; 3a540f2a
	v_add_nc_u32_e32 v16, v16, v43                              ; 4a205710
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_alignbit_b32 v42, v42, v42, s15                           ; d616002a 003e552a
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_add_nc_u32_e32 v10, v10, v42                              ; 4a14550a
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_add3_u32 v21, s22, v21, v13                               ; d6550015 04362a16
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_xor_b32_e32 v43, v43, v21                                 ; 3a562b2b
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870121
	v_alignbit_b32 v43, v43, v43, s15                           ; d616002b 003e572b
	v_add3_u32 v1, s25, v1, v17                                 ; d6550001 04460219
	v_add_nc_u32_e32 v16, v16, v43                              ; 4a205710
	v_xor_b32_e32 v42, v42, v1                                  ; 3a54032a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_pack_b32_f16 v45, v42, v42 op_sel:[1,0,0]                 ; d711082d 0002552a
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v16, v16, v45                              ; 4a205b10
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v14, v3, v14, v13                                ; d655000e 04361d03
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v41, v41, v14                                 ; 3a521d29
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v44, v41, v41 op_sel:[1,0,0]                 ; d711082c 00025329
	v_add3_u32 v7, s31, v7, v6                                  ; d6550007 041a0e1f
	v_add3_u32 v1, v2, v1, v17                                  ; d6550001 04460302
	v_add_nc_u32_e32 v10, v10, v44                              ; 4a14590a
	v_xor_b32_e32 v43, v43, v7                                  ; 3a560f2b
	v_xor_b32_e32 v45, v45, v1                                  ; 3a5a032d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_pack_b32_f16 v46, v43, v43 op_sel:[1,0,0]                 ; d711082e 0002572b
	v_alignbit_b32 v45, v45, v45, s15                           ; d616002d 003e5b2d
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v20, v20, v46                              ; 4a285d14
	v_add_nc_u32_e32 v16, v16, v45                              ; 4a205b10
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v14, s29, v14, v13                               ; d655000e 04361c1d
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s30, v21, v11                               ; d6550015 042e2a1e
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v44, v44, v14                                 ; 3a581d2c
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v40, v40, v21                                 ; 3a502b28
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_alignbit_b32 v44, v44, v44, s15                           ; d616002c 003e592c
	v_add3_u32 v7, s26, v7, v6                                  ; d6550007 041a0e1a
	v_pack_b32_f16 v47, v40, v40 op_sel:[1,0,0]                 ; d711082f 00025128
	v_add_nc_u32_e32 v10, v10, v44                              ; 4a14590a
	v_xor_b32_e32 v46, v46, v7                                  ; 3a5c0f2e
	v_add3_u32 v14, s23, v14, v17                               ; d655000e 04461c17
	v_add_nc_u32_e32 v5, v5, v47                                ; 4a0a5f05
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_alignbit_b32 v46, v46, v46, s15                           ; d616002e 003e5d2e
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v20, v20, v46                              ; 4a285d14
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s24, v21, v11                               ; d6550015 042e2a18
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_xor_b32_e32 v47, v47, v21                                 ; 3a5e2b2f
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s21, v1, v6                                  ; d6550001 041a0215
	v_alignbit_b32 v47, v47, v47, s15                           ; d616002f 003e5f2f
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v44, v44, v1                                  ; 3a58032c
	v_add_nc_u32_e32 v5, v5, v47                                ; 4a0a5f05
	v_xor_b32_e32 v47, v47, v14                                 ; 3a5e1d2f
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_pack_b32_f16 v4, v44, v44 op_sel:[1,0,0]                  ; d7110804 0002592c
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	v_pack_b32_f16 v47, v47, v47 op_sel:[1,0,0]                 ; d711082f 00025f2f
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add_nc_u32_e32 v5, v5, v4                                 ; 4a0a0905
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v20, v20, v47                              ; 4a285f14
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_add3_u32 v7, s16, v7, v11                                 ; d6550007 042e0e10
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v45, v45, v7                                  ; 3a5a0f2d
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add3_u32 v1, s19, v1, v6                                  ; d6550001 041a0213
	v_pack_b32_f16 v8, v45, v45 op_sel:[1,0,0]                  ; d7110808 00025b2d
	v_add3_u32 v14, s18, v14, v17                               ; d655000e 04461c12
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_xor_b32_e32 v4, v4, v1                                    ; 3a080304
	v_add_nc_u32_e32 v10, v10, v8                               ; 4a14110a
	v_xor_b32_e32 v47, v47, v14                                 ; 3a5e1d2f
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v4, v4, v4, s15                              ; d6160004 003e0904
	v_add3_u32 v21, s22, v21, v13                               ; d6550015 04362a16
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_alignbit_b32 v47, v47, v47, s15                           ; d616002f 003e5f2f
	v_add_nc_u32_e32 v5, v5, v4                                 ; 4a0a0905
	v_xor_b32_e32 v46, v46, v21                                 ; 3a5c2b2e
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v20, v20, v47                              ; 4a285f14
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_pack_b32_f16 v9, v46, v46 op_sel:[1,0,0]                  ; d7110809 00025d2e
	v_add3_u32 v7, s17, v7, v11                                 ; d6550007 042e0e11
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_add_nc_u32_e32 v16, v16, v9                               ; 4a201310
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_alignbit_b32 v8, v8, v8, s15                              ; d6160008 003e1108
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v10, v10, v8                               ; 4a14110a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v21, s20, v21, v13                               ; d6550015 04362a14
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_xor_b32_e32 v9, v9, v21                                   ; 3a122b09
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v9, v9, v9, s15                              ; d6160009 003e1309
	v_add3_u32 v1, v2, v1, v17                                  ; d6550001 04460302
	v_add_nc_u32_e32 v16, v16, v9                               ; 4a201310
	v_xor_b32_e32 v8, v8, v1                                    ; 3a100308
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_pack_b32_f16 v15, v8, v8 op_sel:[1,0,0]                   ; d711080f 00021108
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v16, v16, v15                              ; 4a201f10
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v14, s25, v14, v13                               ; d655000e 04361c19
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v4, v4, v14                                   ; 3a081d04
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v12, v4, v4 op_sel:[1,0,0]                   ; d711080c 00020904
	v_add3_u32 v7, s24, v7, v6                                  ; d6550007 041a0e18
	v_add3_u32 v1, s21, v1, v17                                 ; d6550001 04460215
	v_add_nc_u32_e32 v10, v10, v12                              ; 4a14190a
	v_xor_b32_e32 v9, v9, v7                                    ; 3a120f09
	v_xor_b32_e32 v15, v15, v1                                  ; 3a1e030f
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_pack_b32_f16 v18, v9, v9 op_sel:[1,0,0]                   ; d7110812 00021309
	v_alignbit_b32 v15, v15, v15, s15                           ; d616000f 003e1f0f
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v20, v20, v18                              ; 4a282514
	v_add_nc_u32_e32 v16, v16, v15                              ; 4a201f10
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v14, s30, v14, v13                               ; d655000e 04361c1e
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s31, v21, v11                               ; d6550015 042e2a1f
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v12, v12, v14                                 ; 3a181d0c
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v47, v47, v21                                 ; 3a5e2b2f
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_alignbit_b32 v12, v12, v12, s15                           ; d616000c 003e190c
	v_add3_u32 v7, v3, v7, v6                                   ; d6550007 041a0f03
	v_pack_b32_f16 v19, v47, v47 op_sel:[1,0,0]                 ; d7110813 00025f2f
	v_add_nc_u32_e32 v10, v10, v12                              ; 4a14190a
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_add3_u32 v14, s29, v14, v17                               ; d655000e 04461c1d
	v_add_nc_u32_e32 v5, v5, v19                                ; 4a0a2705
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_alignbit_b32 v18, v18, v18, s15                           ; d6160012 003e2512
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v20, v20, v18                              ; 4a282514
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s17, v21, v11                               ; d6550015 042e2a11
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_xor_b32_e32 v19, v19, v21                                 ; 3a262b13
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s16, v1, v6                                  ; d6550001 041a0210
	v_alignbit_b32 v19, v19, v19, s15                           ; d6160013 003e2713
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v12, v12, v1                                  ; 3a18030c
	v_add_nc_u32_e32 v5, v5, v19                                ; 4a0a2705
	v_xor_b32_e32 v19, v19, v14                                 ; 3a261d13
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_pack_b32_f16 v23, v12, v12 op_sel:[1,0,0]                 ; d7110817 0002190c
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	v_pack_b32_f16 v22, v19, v19 op_sel:[1,0,0]                 ; d7110816 00022713
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add_nc_u32_e32 v5, v5, v23                                ; 4a0a2f05
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v20, v20, v22                              ; 4a282d14
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_add3_u32 v7, s18, v7, v11                                 ; d6550007 042e0e12
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v15, v15, v7                                  ; 3a1e0f0f
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add3_u32 v1, s26, v1, v6                                  ; d6550001 041a021a
	v_pack_b32_f16 v24, v15, v15 op_sel:[1,0,0]                 ; d7110818 00021f0f
	v_add3_u32 v14, s19, v14, v17                               ; d655000e 04461c13
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_xor_b32_e32 v23, v23, v1                                  ; 3a2e0317
	v_add_nc_u32_e32 v10, v10, v24                              ; 4a14310a
	v_xor_b32_e32 v22, v22, v14                                 ; 3a2c1d16
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v23, v23, v23, s15                           ; d6160017 003e2f17
	v_add3_u32 v21, s20, v21, v13                               ; d6550015 04362a14
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_alignbit_b32 v22, v22, v22, s15                           ; d6160016 003e2d16
	v_add_nc_u32_e32 v5, v5, v23                                ; 4a0a2f05
	v_xor_b32_e32 v18, v18, v21                                 ; 3a242b12
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v20, v20, v22                              ; 4a282d14
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_pack_b32_f16 v25, v18, v18 op_sel:[1,0,0]                 ; d7110819 00022512
	v_add3_u32 v7, s22, v7, v11                                 ; d6550007 042e0e16
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_add_nc_u32_e32 v16, v16, v25                              ; 4a203310
	v_xor_b32_e32 v24, v24, v7                                  ; 3a300f18
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_alignbit_b32 v24, v24, v24, s15                           ; d6160018 003e3118
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v10, v10, v24                              ; 4a14310a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v21, s23, v21, v13                               ; d6550015 04362a17
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_xor_b32_e32 v25, v25, v21                                 ; 3a322b19
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v25, v25, v25, s15                           ; d6160019 003e3319
	v_add3_u32 v1, s21, v1, v17                                 ; d6550001 04460215
	v_add_nc_u32_e32 v16, v16, v25                              ; 4a203310
	v_xor_b32_e32 v24, v24, v1                                  ; 3a300318
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_pack_b32_f16 v27, v24, v24 op_sel:[1,0,0]                 ; d711081b 00023118
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v16, v16, v27                              ; 4a203710
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v14, v2, v14, v13                                ; d655000e 04361d02
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v23, v23, v14                                 ; 3a2e1d17
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v26, v23, v23 op_sel:[1,0,0]                 ; d711081a 00022f17
	v_add3_u32 v7, s17, v7, v6                                  ; d6550007 041a0e11
	v_add3_u32 v1, s16, v1, v17                                 ; d6550001 04460210
	v_add_nc_u32_e32 v10, v10, v26                              ; 4a14350a
	v_xor_b32_e32 v25, v25, v7                                  ; 3a320f19
	v_xor_b32_e32 v27, v27, v1                                  ; 3a36031b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_pack_b32_f16 v28, v25, v25 op_sel:[1,0,0]                 ; d711081c 00023319
	v_alignbit_b32 v27, v27, v27, s15                           ; d616001b 003e371b
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v20, v20, v28                              ; 4a283914
	v_add_nc_u32_e32 v16, v16, v27                              ; 4a203710
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v14, s31, v14, v13                               ; d655000e 04361c1f
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s24, v21, v11                               ; d6550015 042e2a18
	v_xor_b32_e32 v17, v17, v16                                 ; 3a222111
	v_xor_b32_e32 v26, v26, v14                                 ; 3a341d1a
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v22, v22, v21                                 ; 3a2c2b16
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_alignbit_b32 v26, v26, v26, s15                           ; d616001a 003e351a
	v_add3_u32 v7, s25, v7, v6                                  ; d6550007 041a0e19
	v_pack_b32_f16 v29, v22, v22 op_sel:[1,0,0]                 ; d711081d 00022d16
	v_add_nc_u32_e32 v10, v10, v26                              ; 4a14350a
	v_xor_b32_e32 v28, v28, v7                                  ; 3a380f1c
	v_add3_u32 v14, s30, v14, v17                               ; d655000e 04461c1e
	v_add_nc_u32_e32 v5, v5, v29                                ; 4a0a3b05
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_xor_b32_e32 v13, v13, v10                                 ; 3a1a150d
	v_alignbit_b32 v28, v28, v28, s15                           ; d616001c 003e391c
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v20, v20, v28                              ; 4a283914
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v20                                   ; 3a0c2906
	v_add3_u32 v21, s22, v21, v11                               ; d6550015 042e2a16
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_xor_b32_e32 v29, v29, v21                                 ; 3a3a2b1d
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s18, v1, v6                                  ; d6550001 041a0212
	v_alignbit_b32 v29, v29, v29, s15                           ; d616001d 003e3b1d
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v26, v26, v1                                  ; 3a34031a
	v_add_nc_u32_e32 v5, v5, v29                                ; 4a0a3b05
	v_xor_b32_e32 v29, v29, v14                                 ; 3a3a1d1d
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_pack_b32_f16 v31, v26, v26 op_sel:[1,0,0]                 ; d711081f 0002351a
	v_xor_b32_e32 v11, v11, v5                                  ; 3a160b0b
	v_pack_b32_f16 v30, v29, v29 op_sel:[1,0,0]                 ; d711081e 00023b1d
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add_nc_u32_e32 v5, v5, v31                                ; 4a0a3f05
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v20, v20, v30                              ; 4a283d14
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_add3_u32 v7, s19, v7, v11                                 ; d6550007 042e0e13
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v27, v27, v7                                  ; 3a360f1b
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_add3_u32 v1, v3, v1, v6                                   ; d6550001 041a0303
	v_pack_b32_f16 v32, v27, v27 op_sel:[1,0,0]                 ; d7110820 0002371b
	v_add3_u32 v14, s26, v14, v17                               ; d655000e 04461c1a
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_xor_b32_e32 v31, v31, v1                                  ; 3a3e031f
	v_add_nc_u32_e32 v10, v10, v32                              ; 4a14410a
	v_xor_b32_e32 v30, v30, v14                                 ; 3a3c1d1e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v31, v31, v31, s15                           ; d616001f 003e3f1f
	v_add3_u32 v21, s23, v21, v13                               ; d6550015 04362a17
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_alignbit_b32 v30, v30, v30, s15                           ; d616001e 003e3d1e
	v_add_nc_u32_e32 v5, v5, v31                                ; 4a0a3f05
	v_xor_b32_e32 v28, v28, v21                                 ; 3a382b1c
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v20, v20, v30                              ; 4a283d14
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v6, v6, v5                                    ; 3a0c0b06
	v_pack_b32_f16 v33, v28, v28 op_sel:[1,0,0]                 ; d7110821 0002391c
	v_add3_u32 v7, s20, v7, v11                                 ; d6550007 042e0e14
	v_xor_b32_e32 v17, v17, v20                                 ; 3a222911
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_add_nc_u32_e32 v16, v16, v33                              ; 4a204310
	v_xor_b32_e32 v32, v32, v7                                  ; 3a400f20
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_alignbit_b32 v32, v32, v32, s15                           ; d6160020 003e4120
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v10, v10, v32                              ; 4a14410a
	v_xor_b32_e32 v17, v17, v32                                 ; 3a224111
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_add3_u32 v21, s29, v21, v13                               ; d6550015 04362a1d
	v_xor_b32_e32 v11, v11, v10                                 ; 3a16150b
	v_xor_b32_e32 v33, v33, v21                                 ; 3a422b21
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v33, v33, v33, s15                           ; d6160021 003e4321
	v_xor_b32_e32 v11, v11, v30                                 ; 3a163d0b
	v_add_nc_u32_e32 v16, v16, v33                              ; 4a204310
	v_xor_b32_e32 v6, v6, v33                                   ; 3a0c4306
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v16                                 ; 3a1a210d
	v_xad_u32 v1, v1, v16, v17                                  ; d6450001 04462101
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	v_add_nc_u32_e32 v1, s66, v1                                ; 4a020242
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v31                                 ; 3a1a3f0d
	v_mov_b32_e32 v37, v1                                       ; 7e4a0301
	v_xad_u32 v14, v14, v10, v13                                ; d645000e 0436150e
	v_pack_b32_f16 v38, v37, v37 op_sel:[1,0,0]                 ; d7110826 00024b25
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v14, s64, v14                              ; 4a1c1c40
	v_add_nc_u32_e32 v39, 0xbb67ae85, v38                       ; 4a4e4cff bb67ae85
	v_mov_b32_e32 v34, v14                                      ; 7e44030e
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v35, v34, v34 op_sel:[1,0,0]                 ; d7110823 00024522
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_xad_u32 v7, v7, v20, v6                                   ; d6450007 041a2907
	v_add_nc_u32_e32 v36, 0x6a09e667, v35                       ; 4a4846ff 6a09e667
	v_add3_u32 v1, s67, v1, v17                                 ; d6550001 04460243
	v_add_nc_u32_e32 v7, s68, v7                                ; 4a0e0e44
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v38, v38, v1                                  ; 3a4c0326
	v_xor_b32_e32 v40, 28, v7                                   ; 3a500e9c
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_alignbit_b32 v38, v38, v38, s15                           ; d6160026 003e4d26
	v_pack_b32_f16 v41, v40, v40 op_sel:[1,0,0]                 ; d7110829 00025128
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add3_u32 v14, s65, v14, v13                               ; d655000e 04361c41
	v_add_nc_u32_e32 v39, v39, v38                              ; 4a4e4d27
	v_add_nc_u32_e32 v42, 0x3c6ef372, v41                       ; 4a5452ff 3c6ef372
	v_xad_u32 v21, v21, v5, v11                                 ; d6450015 042e0b15
	v_xor_b32_e32 v35, v35, v14                                 ; 3a461d23
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_add_nc_u32_e32 v21, s70, v21                              ; 4a2a2a46
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_alignbit_b32 v35, v35, v35, s15                           ; d6160023 003e4723
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v43, 10, v21                                  ; 3a562a8a
	v_add_nc_u32_e32 v36, v36, v35                              ; 4a484724
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_add3_u32 v7, s69, v7, v6                                  ; d6550007 041a0e45
	v_pack_b32_f16 v44, v43, v43 op_sel:[1,0,0]                 ; d711082c 0002572b
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_add_nc_u32_e32 v14, v14, v17                              ; 4a1c230e
	v_xor_b32_e32 v41, v41, v7                                  ; 3a520f29
	v_add_nc_u32_e32 v45, 0xa54ff53a, v44                       ; 4a5a58ff a54ff53a
	s_delay_alu instid0(VALU_DEP_4) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870194
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v41, v41, v41, s15                           ; d6160029 003e5329
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v42, v42, v41                              ; 4a54532a
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_xor_b32_e32 v44, v44, v21                                 ; 3a582b2c
	v_add_nc_u32_e32 v1, v1, v6                                 ; 4a020d01
	v_alignbit_b32 v44, v44, v44, s15                           ; d616002c 003e592c
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v35, v35, v1                                  ; 3a460323
	v_add_nc_u32_e32 v45, v45, v44                              ; 4a5a592d
	v_xor_b32_e32 v44, v44, v14                                 ; 3a581d2c
	v_pack_b32_f16 v47, v35, v35 op_sel:[1,0,0]                 ; d711082f 00024723
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_pack_b32_f16 v46, v44, v44 op_sel:[1,0,0]                 ; d711082e 0002592c
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v45, v45, v47                              ; 4a5a5f2d
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v42, v42, v46                              ; 4a545d2a
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_add_nc_u32_e32 v7, v7, v11                                ; 4a0e1707
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v38, v38, v7                                  ; 3a4c0f26
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_add_nc_u32_e32 v1, v1, v6                                 ; 4a020d01
	v_pack_b32_f16 v4, v38, v38 op_sel:[1,0,0]                  ; d7110804 00024d26
	v_add_nc_u32_e32 v14, v14, v17                              ; 4a1c230e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v47, v47, v1                                  ; 3a5e032f
	v_add_nc_u32_e32 v36, v36, v4                               ; 4a480924
	v_xor_b32_e32 v46, v46, v14                                 ; 3a5c1d2e
	v_alignbit_b32 v47, v47, v47, s15                           ; d616002f 003e5f2f
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	v_alignbit_b32 v46, v46, v46, s15                           ; d616002e 003e5d2e
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v45, v45, v47                              ; 4a5a5f2d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_xor_b32_e32 v41, v41, v21                                 ; 3a522b29
	v_add_nc_u32_e32 v42, v42, v46                              ; 4a545d2a
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_add_nc_u32_e32 v7, v7, v11                                ; 4a0e1707
	v_pack_b32_f16 v5, v41, v41 op_sel:[1,0,0]                  ; d7110805 00025329
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c4
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_xor_b32_e32 v4, v4, v7                                    ; 3a080f04
	v_add_nc_u32_e32 v39, v39, v5                               ; 4a4e0b27
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v4, v4, v4, s15                              ; d6160004 003e0904
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v36, v36, v4                               ; 4a480924
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_1) ; bf8700a2
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_xor_b32_e32 v5, v5, v21                                   ; 3a0a2b05
	v_alignbit_b32 v5, v5, v5, s15                              ; d6160005 003e0b05
	v_add3_u32 v1, s67, v1, v17                                 ; d6550001 04460243
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v39, v39, v5                               ; 4a4e0b27
	v_xor_b32_e32 v4, v4, v1                                    ; 3a080304
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v9, v4, v4 op_sel:[1,0,0]                    ; d7110809 00020904
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v39, v39, v9                               ; 4a4e1327
	v_add3_u32 v14, s66, v14, v13                               ; d655000e 04361c42
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v47, v47, v14                                 ; 3a5e1d2f
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_pack_b32_f16 v8, v47, v47 op_sel:[1,0,0]                  ; d7110808 00025f2f
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v36, v36, v8                               ; 4a481124
	v_xor_b32_e32 v5, v5, v7                                    ; 3a0a0f05
	v_xor_b32_e32 v9, v9, v1                                    ; 3a120309
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_pack_b32_f16 v10, v5, v5 op_sel:[1,0,0]                   ; d711080a 00020b05
	v_alignbit_b32 v9, v9, v9, s15                              ; d6160009 003e1309
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v42, v42, v10                              ; 4a54152a
	v_add_nc_u32_e32 v39, v39, v9                               ; 4a4e1327
	v_add3_u32 v14, s70, v14, v13                               ; d655000e 04361c46
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_add3_u32 v21, s68, v21, v11                               ; d6550015 042e2a44
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v8, v8, v14                                   ; 3a101d08
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v46, v46, v21                                 ; 3a5c2b2e
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v8, v8, v8, s15                              ; d6160008 003e1108
	v_add3_u32 v7, s64, v7, v6                                  ; d6550007 041a0e40
	v_pack_b32_f16 v12, v46, v46 op_sel:[1,0,0]                 ; d711080c 00025d2e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v36, v36, v8                               ; 4a481124
	v_xor_b32_e32 v10, v10, v7                                  ; 3a140f0a
	v_add3_u32 v14, s65, v14, v17                               ; d655000e 04461c41
	v_add_nc_u32_e32 v45, v45, v12                              ; 4a5a192d
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_alignbit_b32 v10, v10, v10, s15                           ; d616000a 003e150a
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v42, v42, v10                              ; 4a54152a
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v12, v12, v21                                 ; 3a182b0c
	v_add_nc_u32_e32 v1, v1, v6                                 ; 4a020d01
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v12, v12, v12, s15                           ; d616000c 003e190c
	v_xor_b32_e32 v8, v8, v1                                    ; 3a100308
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a2
	v_add_nc_u32_e32 v45, v45, v12                              ; 4a5a192d
	v_xor_b32_e32 v12, v12, v14                                 ; 3a181d0c
	v_pack_b32_f16 v16, v8, v8 op_sel:[1,0,0]                   ; d7110810 00021108
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_pack_b32_f16 v15, v12, v12 op_sel:[1,0,0]                 ; d711080f 0002190c
	v_add_nc_u32_e32 v45, v45, v16                              ; 4a5a212d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v42, v42, v15                              ; 4a541f2a
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_add_nc_u32_e32 v7, v7, v11                                ; 4a0e1707
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_xor_b32_e32 v9, v9, v7                                    ; 3a120f09
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_add3_u32 v1, s69, v1, v6                                  ; d6550001 041a0245
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_pack_b32_f16 v18, v9, v9 op_sel:[1,0,0]                   ; d7110812 00021309
	v_add_nc_u32_e32 v14, v14, v17                              ; 4a1c230e
	v_xor_b32_e32 v16, v16, v1                                  ; 3a200310
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_add_nc_u32_e32 v36, v36, v18                              ; 4a482524
	v_xor_b32_e32 v15, v15, v14                                 ; 3a1e1d0f
	v_alignbit_b32 v16, v16, v16, s15                           ; d6160010 003e2110
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_alignbit_b32 v15, v15, v15, s15                           ; d616000f 003e1f0f
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_add_nc_u32_e32 v45, v45, v16                              ; 4a5a212d
	v_xor_b32_e32 v10, v10, v21                                 ; 3a142b0a
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v42, v42, v15                              ; 4a541f2a
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_pack_b32_f16 v19, v10, v10 op_sel:[1,0,0]                 ; d7110813 0002150a
	v_add_nc_u32_e32 v7, v7, v11                                ; 4a0e1707
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_3) ; bf8701c4
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_add_nc_u32_e32 v39, v39, v19                              ; 4a4e2727
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_alignbit_b32 v18, v18, v18, s15                           ; d6160012 003e2512
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v36, v36, v18                              ; 4a482524
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v19, v19, v21                                 ; 3a262b13
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_alignbit_b32 v19, v19, v19, s15                           ; d6160013 003e2713
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v39, v39, v19                              ; 4a4e2727
	v_xor_b32_e32 v18, v18, v1                                  ; 3a240312
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v22, v18, v18 op_sel:[1,0,0]                 ; d7110816 00022512
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v39, v39, v22                              ; 4a4e2d27
	v_add3_u32 v14, s67, v14, v13                               ; d655000e 04361c43
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v16, v16, v14                                 ; 3a201d10
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_pack_b32_f16 v20, v16, v16 op_sel:[1,0,0]                 ; d7110814 00022110
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v36, v36, v20                              ; 4a482924
	v_xor_b32_e32 v22, v22, v1                                  ; 3a2c0316
	v_xor_b32_e32 v19, v19, v7                                  ; 3a260f13
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_alignbit_b32 v22, v22, v22, s15                           ; d6160016 003e2d16
	v_pack_b32_f16 v23, v19, v19 op_sel:[1,0,0]                 ; d7110817 00022713
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v39, v39, v22                              ; 4a4e2d27
	v_add_nc_u32_e32 v42, v42, v23                              ; 4a542f2a
	v_add3_u32 v14, s68, v14, v13                               ; d655000e 04361c44
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v20, v20, v14                                 ; 3a281d14
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_xor_b32_e32 v15, v15, v21                                 ; 3a1e2b0f
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_alignbit_b32 v20, v20, v20, s15                           ; d6160014 003e2914
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_pack_b32_f16 v24, v15, v15 op_sel:[1,0,0]                 ; d7110818 00021f0f
	v_add3_u32 v7, s66, v7, v6                                  ; d6550007 041a0e42
	v_add_nc_u32_e32 v36, v36, v20                              ; 4a482924
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v45, v45, v24                              ; 4a5a312d
	v_add3_u32 v14, s70, v14, v17                               ; d655000e 04461c46
	v_xor_b32_e32 v23, v23, v7                                  ; 3a2e0f17
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a3
	v_alignbit_b32 v23, v23, v23, s15                           ; d6160017 003e2f17
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v42, v42, v23                              ; 4a542f2a
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v24, v24, v21                                 ; 3a302b18
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_alignbit_b32 v24, v24, v24, s15                           ; d6160018 003e3118
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add_nc_u32_e32 v1, v1, v6                                 ; 4a020d01
	v_add_nc_u32_e32 v45, v45, v24                              ; 4a5a312d
	v_xor_b32_e32 v24, v24, v14                                 ; 3a301d18
	v_xor_b32_e32 v20, v20, v1                                  ; 3a280314
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_pack_b32_f16 v25, v24, v24 op_sel:[1,0,0]                 ; d7110819 00023118
	v_pack_b32_f16 v26, v20, v20 op_sel:[1,0,0]                 ; d711081a 00022914
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v42, v42, v25                              ; 4a54332a
	v_add_nc_u32_e32 v45, v45, v26                              ; 4a5a352d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_add_nc_u32_e32 v7, v7, v11                                ; 4a0e1707
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_xor_b32_e32 v22, v22, v7                                  ; 3a2c0f16
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v14, s69, v14, v17                               ; d655000e 04461c45
	v_add3_u32 v1, s64, v1, v6                                  ; d6550001 041a0240
	v_pack_b32_f16 v27, v22, v22 op_sel:[1,0,0]                 ; d711081b 00022d16
	v_xor_b32_e32 v25, v25, v14                                 ; 3a321d19
	v_xor_b32_e32 v26, v26, v1                                  ; 3a34031a
	v_add_nc_u32_e32 v36, v36, v27                              ; 4a483724
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v25, v25, v25, s15                           ; d6160019 003e3319
	v_alignbit_b32 v26, v26, v26, s15                           ; d616001a 003e351a
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_add_nc_u32_e32 v42, v42, v25                              ; 4a54332a
	v_add_nc_u32_e32 v45, v45, v26                              ; 4a5a352d
	v_xor_b32_e32 v23, v23, v21                                 ; 3a2e2b17
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_pack_b32_f16 v28, v23, v23 op_sel:[1,0,0]                 ; d711081c 00022f17
	v_add_nc_u32_e32 v7, v7, v11                                ; 4a0e1707
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_add_nc_u32_e32 v39, v39, v28                              ; 4a4e3927
	v_xor_b32_e32 v27, v27, v7                                  ; 3a360f1b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_alignbit_b32 v27, v27, v27, s15                           ; d616001b 003e371b
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v36, v36, v27                              ; 4a483724
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v21, s65, v21, v13                               ; d6550015 04362a41
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_xor_b32_e32 v28, v28, v21                                 ; 3a382b1c
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v28, v28, v28, s15                           ; d616001c 003e391c
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	v_add_nc_u32_e32 v39, v39, v28                              ; 4a4e3927
	v_xor_b32_e32 v27, v27, v1                                  ; 3a36031b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v30, v27, v27 op_sel:[1,0,0]                 ; d711081e 0002371b
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v39, v39, v30                              ; 4a4e3d27
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v26, v26, v14                                 ; 3a341d1a
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v29, v26, v26 op_sel:[1,0,0]                 ; d711081d 0002351a
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	v_add_nc_u32_e32 v36, v36, v29                              ; 4a483b24
	v_xor_b32_e32 v28, v28, v7                                  ; 3a380f1c
	v_xor_b32_e32 v30, v30, v1                                  ; 3a3c031e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_pack_b32_f16 v31, v28, v28 op_sel:[1,0,0]                 ; d711081f 0002391c
	v_alignbit_b32 v30, v30, v30, s15                           ; d616001e 003e3d1e
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v42, v42, v31                              ; 4a543f2a
	v_add_nc_u32_e32 v39, v39, v30                              ; 4a4e3d27
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v29, v29, v14                                 ; 3a3a1d1d
	v_xor_b32_e32 v25, v25, v21                                 ; 3a322b19
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_alignbit_b32 v29, v29, v29, s15                           ; d616001d 003e3b1d
	v_pack_b32_f16 v32, v25, v25 op_sel:[1,0,0]                 ; d7110820 00023319
	v_add3_u32 v7, s67, v7, v6                                  ; d6550007 041a0e43
	v_add_nc_u32_e32 v36, v36, v29                              ; 4a483b24
	v_add_nc_u32_e32 v45, v45, v32                              ; 4a5a412d
	v_xor_b32_e32 v31, v31, v7                                  ; 3a3e0f1f
	v_add3_u32 v14, s68, v14, v17                               ; d655000e 04461c44
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b4
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_alignbit_b32 v31, v31, v31, s15                           ; d616001f 003e3f1f
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v42, v42, v31                              ; 4a543f2a
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v32, v32, v21                                 ; 3a402b20
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v32, v32, v32, s15                           ; d6160020 003e4120
	v_add_nc_u32_e32 v1, v1, v6                                 ; 4a020d01
	v_add_nc_u32_e32 v45, v45, v32                              ; 4a5a412d
	v_xor_b32_e32 v32, v32, v14                                 ; 3a401d20
	v_xor_b32_e32 v29, v29, v1                                  ; 3a3a031d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_pack_b32_f16 v33, v32, v32 op_sel:[1,0,0]                 ; d7110821 00024120
	v_pack_b32_f16 v34, v29, v29 op_sel:[1,0,0]                 ; d7110822 00023b1d
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v42, v42, v33                              ; 4a54432a
	v_add_nc_u32_e32 v45, v45, v34                              ; 4a5a452d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_add3_u32 v7, s69, v7, v11                                 ; d6550007 042e0e45
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_xor_b32_e32 v30, v30, v7                                  ; 3a3c0f1e
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v14, s64, v14, v17                               ; d655000e 04461c40
	v_pack_b32_f16 v35, v30, v30 op_sel:[1,0,0]                 ; d7110823 00023d1e
	v_add3_u32 v1, s66, v1, v6                                  ; d6550001 041a0242
	v_xor_b32_e32 v33, v33, v14                                 ; 3a421d21
	v_add_nc_u32_e32 v36, v36, v35                              ; 4a484724
	v_xor_b32_e32 v34, v34, v1                                  ; 3a440322
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v33, v33, v33, s15                           ; d6160021 003e4321
	v_add3_u32 v21, s65, v21, v13                               ; d6550015 04362a41
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_alignbit_b32 v34, v34, v34, s15                           ; d6160022 003e4522
	v_add_nc_u32_e32 v42, v42, v33                              ; 4a54432a
	v_xor_b32_e32 v31, v31, v21                                 ; 3a3e2b1f
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v45, v45, v34                              ; 4a5a452d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_pack_b32_f16 v37, v31, v31 op_sel:[1,0,0]                 ; d7110825 00023f1f
	v_add_nc_u32_e32 v7, v7, v11                                ; 4a0e1707
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_add_nc_u32_e32 v39, v39, v37                              ; 4a4e4b27
	v_xor_b32_e32 v35, v35, v7                                  ; 3a460f23
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_alignbit_b32 v35, v35, v35, s15                           ; d6160023 003e4723
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v36, v36, v35                              ; 4a484724
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v21, s70, v21, v13                               ; d6550015 04362a46
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_xor_b32_e32 v37, v37, v21                                 ; 3a4a2b25
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v37, v37, v37, s15                           ; d6160025 003e4b25
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	v_add_nc_u32_e32 v39, v39, v37                              ; 4a4e4b27
	v_xor_b32_e32 v35, v35, v1                                  ; 3a460323
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v40, v35, v35 op_sel:[1,0,0]                 ; d7110828 00024723
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v39, v39, v40                              ; 4a4e5127
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v34, v34, v14                                 ; 3a441d22
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v38, v34, v34 op_sel:[1,0,0]                 ; d7110826 00024522
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	v_add_nc_u32_e32 v36, v36, v38                              ; 4a484d24
	v_xor_b32_e32 v40, v40, v1                                  ; 3a500328
	v_xor_b32_e32 v37, v37, v7                                  ; 3a4a0f25
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_alignbit_b32 v40, v40, v40, s15                           ; d6160028 003e5128
	v_pack_b32_f16 v41, v37, v37 op_sel:[1,0,0]                 ; d7110829 00024b25
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v39, v39, v40                              ; 4a4e5127
	v_add_nc_u32_e32 v42, v42, v41                              ; 4a54532a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v38, v38, v14                                 ; 3a4c1d26
	v_xor_b32_e32 v33, v33, v21                                 ; 3a422b21
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_alignbit_b32 v38, v38, v38, s15                           ; d6160026 003e4d26
	v_pack_b32_f16 v43, v33, v33 op_sel:[1,0,0]                 ; d711082b 00024321
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v36, v36, v38                              ; 4a484d24
	v_add_nc_u32_e32 v45, v45, v43                              ; 4a5a572d
	v_add_nc_u32_e32 v14, v14, v17                              ; 4a1c230e
	v_xor_b32_e32 v41, v41, v7                                  ; 3a520f29
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v41, v41, v41, s15                           ; d6160029 003e5329
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v42, v42, v41                              ; 4a54532a
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v43, v43, v21                                 ; 3a562b2b
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_alignbit_b32 v43, v43, v43, s15                           ; d616002b 003e572b
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s69, v1, v6                                  ; d6550001 041a0245
	v_add_nc_u32_e32 v45, v45, v43                              ; 4a5a572d
	v_xor_b32_e32 v43, v43, v14                                 ; 3a561d2b
	v_xor_b32_e32 v38, v38, v1                                  ; 3a4c0326
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_pack_b32_f16 v44, v43, v43 op_sel:[1,0,0]                 ; d711082c 0002572b
	v_pack_b32_f16 v46, v38, v38 op_sel:[1,0,0]                 ; d711082e 00024d26
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v42, v42, v44                              ; 4a54592a
	v_add_nc_u32_e32 v45, v45, v46                              ; 4a5a5d2d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_add3_u32 v7, s64, v7, v11                                 ; d6550007 042e0e40
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_xor_b32_e32 v40, v40, v7                                  ; 3a500f28
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v14, s66, v14, v17                               ; d655000e 04461c42
	v_pack_b32_f16 v47, v40, v40 op_sel:[1,0,0]                 ; d711082f 00025128
	v_add3_u32 v1, s67, v1, v6                                  ; d6550001 041a0243
	v_xor_b32_e32 v44, v44, v14                                 ; 3a581d2c
	v_add_nc_u32_e32 v36, v36, v47                              ; 4a485f24
	v_xor_b32_e32 v46, v46, v1                                  ; 3a5c032e
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v44, v44, v44, s15                           ; d616002c 003e592c
	v_add3_u32 v21, s70, v21, v13                               ; d6550015 04362a46
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_alignbit_b32 v46, v46, v46, s15                           ; d616002e 003e5d2e
	v_add_nc_u32_e32 v42, v42, v44                              ; 4a54592a
	v_xor_b32_e32 v41, v41, v21                                 ; 3a522b29
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v45, v45, v46                              ; 4a5a5d2d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_pack_b32_f16 v4, v41, v41 op_sel:[1,0,0]                  ; d7110804 00025329
	v_add3_u32 v7, s65, v7, v11                                 ; d6550007 042e0e41
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_add_nc_u32_e32 v39, v39, v4                               ; 4a4e0927
	v_xor_b32_e32 v47, v47, v7                                  ; 3a5e0f2f
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_alignbit_b32 v47, v47, v47, s15                           ; d616002f 003e5f2f
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v36, v36, v47                              ; 4a485f24
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add3_u32 v21, s68, v21, v13                               ; d6550015 04362a44
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_xor_b32_e32 v4, v4, v21                                   ; 3a082b04
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v4, v4, v4, s15                              ; d6160004 003e0904
	v_add_nc_u32_e32 v1, v1, v17                                ; 4a022301
	v_add_nc_u32_e32 v39, v39, v4                               ; 4a4e0927
	v_xor_b32_e32 v47, v47, v1                                  ; 3a5e032f
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v8, v47, v47 op_sel:[1,0,0]                  ; d7110808 00025f2f
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v39, v39, v8                               ; 4a4e1127
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v46, v46, v14                                 ; 3a5c1d2e
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v5, v46, v46 op_sel:[1,0,0]                  ; d7110805 00025d2e
	v_add3_u32 v1, s69, v1, v17                                 ; d6550001 04460245
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	v_add_nc_u32_e32 v36, v36, v5                               ; 4a480b24
	v_xor_b32_e32 v8, v8, v1                                    ; 3a100308
	v_xor_b32_e32 v4, v4, v7                                    ; 3a080f04
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_alignbit_b32 v8, v8, v8, s15                              ; d6160008 003e1108
	v_pack_b32_f16 v9, v4, v4 op_sel:[1,0,0]                    ; d7110809 00020904
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v39, v39, v8                               ; 4a4e1127
	v_add_nc_u32_e32 v42, v42, v9                               ; 4a54132a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v5, v5, v14                                   ; 3a0a1d05
	v_xor_b32_e32 v44, v44, v21                                 ; 3a582b2c
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_alignbit_b32 v5, v5, v5, s15                              ; d6160005 003e0b05
	v_pack_b32_f16 v10, v44, v44 op_sel:[1,0,0]                 ; d711080a 0002592c
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v36, v36, v5                               ; 4a480b24
	v_add_nc_u32_e32 v45, v45, v10                              ; 4a5a152d
	v_add_nc_u32_e32 v14, v14, v17                              ; 4a1c230e
	v_xor_b32_e32 v9, v9, v7                                    ; 3a120f09
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v9, v9, v9, s15                              ; d6160009 003e1309
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v42, v42, v9                               ; 4a54132a
	v_add3_u32 v21, s65, v21, v11                               ; d6550015 042e2a41
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v10, v10, v21                                 ; 3a142b0a
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_alignbit_b32 v10, v10, v10, s15                           ; d616000a 003e150a
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s64, v1, v6                                  ; d6550001 041a0240
	v_add_nc_u32_e32 v45, v45, v10                              ; 4a5a152d
	v_xor_b32_e32 v10, v10, v14                                 ; 3a141d0a
	v_xor_b32_e32 v5, v5, v1                                    ; 3a0a0305
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_pack_b32_f16 v12, v10, v10 op_sel:[1,0,0]                 ; d711080c 0002150a
	v_pack_b32_f16 v15, v5, v5 op_sel:[1,0,0]                   ; d711080f 00020b05
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v42, v42, v12                              ; 4a54192a
	v_add_nc_u32_e32 v45, v45, v15                              ; 4a5a1f2d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_add3_u32 v7, s66, v7, v11                                 ; d6550007 042e0e42
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_xor_b32_e32 v8, v8, v7                                    ; 3a100f08
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add3_u32 v14, s67, v14, v17                               ; d655000e 04461c43
	v_pack_b32_f16 v16, v8, v8 op_sel:[1,0,0]                   ; d7110810 00021108
	v_add_nc_u32_e32 v1, v1, v6                                 ; 4a020d01
	v_xor_b32_e32 v12, v12, v14                                 ; 3a181d0c
	v_add_nc_u32_e32 v36, v36, v16                              ; 4a482124
	v_xor_b32_e32 v15, v15, v1                                  ; 3a1e030f
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v12, v12, v12, s15                           ; d616000c 003e190c
	v_add3_u32 v21, s68, v21, v13                               ; d6550015 04362a44
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_alignbit_b32 v15, v15, v15, s15                           ; d616000f 003e1f0f
	v_add_nc_u32_e32 v42, v42, v12                              ; 4a54192a
	v_xor_b32_e32 v9, v9, v21                                   ; 3a122b09
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_add_nc_u32_e32 v45, v45, v15                              ; 4a5a1f2d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_pack_b32_f16 v18, v9, v9 op_sel:[1,0,0]                   ; d7110812 00021309
	v_add3_u32 v7, s70, v7, v11                                 ; d6550007 042e0e46
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_add_nc_u32_e32 v39, v39, v18                              ; 4a4e2527
	v_xor_b32_e32 v16, v16, v7                                  ; 3a200f10
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870123
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_alignbit_b32 v16, v16, v16, s15                           ; d6160010 003e2110
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v36, v36, v16                              ; 4a482124
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_xor_b32_e32 v18, v18, v21                                 ; 3a242b12
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_alignbit_b32 v18, v18, v18, s15                           ; d6160012 003e2512
	v_add3_u32 v1, s69, v1, v17                                 ; d6550001 04460245
	v_add_nc_u32_e32 v39, v39, v18                              ; 4a4e2527
	v_xor_b32_e32 v16, v16, v1                                  ; 3a200310
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_pack_b32_f16 v20, v16, v16 op_sel:[1,0,0]                 ; d7110814 00022110
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_add_nc_u32_e32 v39, v39, v20                              ; 4a4e2927
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870122
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v15, v15, v14                                 ; 3a1e1d0f
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_pack_b32_f16 v19, v15, v15 op_sel:[1,0,0]                 ; d7110813 00021f0f
	v_add3_u32 v1, s64, v1, v17                                 ; d6550001 04460240
	v_add3_u32 v7, s65, v7, v6                                  ; d6550007 041a0e41
	v_add_nc_u32_e32 v36, v36, v19                              ; 4a482724
	v_xor_b32_e32 v20, v20, v1                                  ; 3a280314
	v_xor_b32_e32 v18, v18, v7                                  ; 3a240f12
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_alignbit_b32 v20, v20, v20, s15                           ; d6160014 003e2914
	v_pack_b32_f16 v22, v18, v18 op_sel:[1,0,0]                 ; d7110816 00022512
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	v_add_nc_u32_e32 v39, v39, v20                              ; 4a4e2927
	v_add_nc_u32_e32 v42, v42, v22                              ; 4a542d2a
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v14, v14, v13                              ; 4a1c1b0e
	v_add_nc_u32_e32 v21, v21, v11                              ; 4a2a1715
	v_xor_b32_e32 v17, v17, v39                                 ; 3a224f11
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v19, v19, v14                                 ; 3a261d13
	v_xor_b32_e32 v12, v12, v21                                 ; 3a182b0c
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_3) ; bf8701a4
	v_alignbit_b32 v19, v19, v19, s15                           ; d6160013 003e2713
	v_pack_b32_f16 v23, v12, v12 op_sel:[1,0,0]                 ; d7110817 0002190c
	v_add_nc_u32_e32 v7, v7, v6                                 ; 4a0e0d07
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_add_nc_u32_e32 v36, v36, v19                              ; 4a482724
	v_add_nc_u32_e32 v45, v45, v23                              ; 4a5a2f2d
	v_add_nc_u32_e32 v14, v14, v17                              ; 4a1c230e
	v_xor_b32_e32 v22, v22, v7                                  ; 3a2c0f16
	v_xor_b32_e32 v13, v13, v36                                 ; 3a1a490d
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_alignbit_b32 v22, v22, v22, s15                           ; d6160016 003e2d16
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_add_nc_u32_e32 v42, v42, v22                              ; 4a542d2a
	v_add3_u32 v21, s70, v21, v11                               ; d6550015 042e2a46
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_xor_b32_e32 v6, v6, v42                                   ; 3a0c5506
	v_xor_b32_e32 v23, v23, v21                                 ; 3a2e2b17
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	v_alignbit_b32 v23, v23, v23, s15                           ; d6160017 003e2f17
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v1, s66, v1, v6                                  ; d6550001 041a0242
	v_add_nc_u32_e32 v45, v45, v23                              ; 4a5a2f2d
	v_xor_b32_e32 v23, v23, v14                                 ; 3a2e1d17
	v_xor_b32_e32 v19, v19, v1                                  ; 3a260313
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v11, v11, v45                                 ; 3a165b0b
	v_pack_b32_f16 v24, v23, v23 op_sel:[1,0,0]                 ; d7110818 00022f17
	v_pack_b32_f16 v25, v19, v19 op_sel:[1,0,0]                 ; d7110819 00022713
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_add_nc_u32_e32 v42, v42, v24                              ; 4a54312a
	v_add_nc_u32_e32 v45, v45, v25                              ; 4a5a332d
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b2
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_add3_u32 v7, s67, v7, v11                                 ; d6550007 042e0e43
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s12                           ; d6160011 00322311
	v_xor_b32_e32 v20, v20, v7                                  ; 3a280f14
	v_alignbit_b32 v6, v6, v6, s12                              ; d6160006 00320d06
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_add_nc_u32_e32 v14, v14, v17                              ; 4a1c230e
	v_pack_b32_f16 v26, v20, v20 op_sel:[1,0,0]                 ; d711081a 00022914
	v_add_nc_u32_e32 v1, v1, v6                                 ; 4a020d01
	v_xor_b32_e32 v24, v24, v14                                 ; 3a301d18
	v_add_nc_u32_e32 v36, v36, v26                              ; 4a483524
	v_xor_b32_e32 v25, v25, v1                                  ; 3a320319
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870243
	v_alignbit_b32 v24, v24, v24, s15                           ; d6160018 003e3118
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	v_alignbit_b32 v25, v25, v25, s15                           ; d6160019 003e3319
	v_add_nc_u32_e32 v42, v42, v24                              ; 4a54312a
	v_alignbit_b32 v11, v11, v11, s12                           ; d616000b 0032170b
	v_xor_b32_e32 v22, v22, v21                                 ; 3a2c2b16
	v_add_nc_u32_e32 v45, v45, v25                              ; 4a5a332d
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_3) | instid1(VALU_DEP_4) ; bf870244
	v_xor_b32_e32 v17, v17, v42                                 ; 3a225511
	v_add3_u32 v7, s68, v7, v11                                 ; d6550007 042e0e44
	v_pack_b32_f16 v27, v22, v22 op_sel:[1,0,0]                 ; d711081b 00022d16
	v_xor_b32_e32 v6, v6, v45                                   ; 3a0c5b06
	v_alignbit_b32 v17, v17, v17, s1                            ; d6160011 00062311
	v_xor_b32_e32 v26, v26, v7                                  ; 3a340f1a
	v_add_nc_u32_e32 v39, v39, v27                              ; 4a4e3727
	v_xor_b32_e32 v7, v7, v42                                   ; 3a0e5507
	v_alignbit_b32 v6, v6, v6, s1                               ; d6160006 00060d06
	s_delay_alu instid0(VALU_DEP_4) | instskip(SKIP_1) | instid1(VALU_DEP_2) ; bf870124
	v_alignbit_b32 v26, v26, v26, s15                           ; d616001a 003e351a
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_add_nc_u32_e32 v36, v36, v26                              ; 4a483524
	v_xor_b32_e32 v17, v17, v26                                 ; 3a223511
	v_alignbit_b32 v13, v13, v13, s12                           ; d616000d 00321b0d
	s_delay_alu instid0(VALU_DEP_3) | instskip(SKIP_2) | instid1(VALU_DEP_3) ; bf8701b3
	v_xor_b32_e32 v14, v14, v36                                 ; 3a1c490e
	v_xor_b32_e32 v11, v11, v36                                 ; 3a16490b
	v_add_nc_u32_e32 v21, v21, v13                              ; 4a2a1b15
	v_lshlrev_b32_e32 v29, 24, v14                              ; 303a1c98
	v_and_b32_e32 v28, 0xff00, v14                              ; 36381cff 0000ff00
	v_lshrrev_b32_e32 v30, 8, v14                               ; 323c1c88
	v_lshrrev_b32_e32 v31, 24, v14                              ; 323e1c98
	v_alignbit_b32 v11, v11, v11, s1                            ; d616000b 0006170b
	v_xor_b32_e32 v27, v27, v21                                 ; 3a362b1b
	v_xor_b32_e32 v21, v21, v45                                 ; 3a2a5b15
	s_mov_b64 s[6:7], exec                                      ; be86017e
	v_lshl_or_b32 v28, v28, 8, v29                              ; d656001c 0475111c
	v_xor_b32_e32 v11, v11, v24                                 ; 3a16310b
	v_alignbit_b32 v27, v27, v27, s15                           ; d616001b 003e371b
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870113
	v_and_or_b32 v30, 0xff00, v30, v28                          ; d657001e 04723cff 0000ff00
	v_add_nc_u32_e32 v39, v39, v27                              ; 4a4e3727
	v_xor_b32_e32 v6, v6, v27                                   ; 3a0c3706
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_3) ; bf870193
	v_or_b32_e32 v30, v30, v31                                  ; 383c3f1e
	v_xor_b32_e32 v13, v13, v39                                 ; 3a1a4f0d
	v_xor_b32_e32 v1, v1, v39                                   ; 3a024f01
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870092
	v_alignbit_b32 v13, v13, v13, s1                            ; d616000d 00061b0d
	v_xor_b32_e32 v13, v13, v25                                 ; 3a1a330d
	v_cmpx_eq_i32_e32 0, v14                                    ; 7d841c80
BB79:
	v_and_b32_e32 v4, 0xff00, v1                                ; 360802ff 0000ff00
	v_lshlrev_b32_e32 v5, 24, v1                                ; 300a0298
	v_lshrrev_b32_e32 v8, 8, v1                                 ; 32100288
	v_lshrrev_b32_e32 v9, 24, v1                                ; 32120298
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v4, v4, 8, v5                                 ; d6560004 04151104
	v_and_or_b32 v8, 0xff00, v8, v4                             ; d6570008 041210ff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v8, v8, v9                                     ; 38101308
	v_clz_i32_u32_e32 v8, v8                                    ; 7e107308
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_sub_co_u32 v10, vcc, 31, v8                               ; d7016a0a 0002109f
	v_cndmask_b32_e32 v10, v10, v8, vcc                         ; 0214110a
	s_delay_alu instid0(VALU_DEP_1)                             ; bf870001
	v_sub_nc_u32_e32 v10, 31, v10                               ; 4c14149f
	s_and_not1_b64 exec, s[6:7], exec                           ; 91fe7e06
BB82:
	v_mov_b32_e32 v10, 0                                        ; 7e140280
BB84:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	v_clz_i32_u32_e32 v30, v30                                  ; 7e3c731e
	v_max_u32_e32 v14, v14, v1                                  ; 281c030e
	s_delay_alu instid0(VALU_DEP_2) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b2
	v_sub_co_u32 v4, vcc, 31, v30                               ; d7016a04 00023c9f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v4, v4, v30, vcc                          ; 02083d04
	v_sub_nc_u32_e32 v4, 31, v4                                 ; 4c08089f
	v_cmpx_eq_i32_e32 0, v14                                    ; 7d841c80
BB85:
	v_and_b32_e32 v1, 0xff00, v7                                ; 36020eff 0000ff00
	v_lshlrev_b32_e32 v5, 24, v7                                ; 300a0e98
	v_lshrrev_b32_e32 v8, 8, v7                                 ; 32100e88
	v_lshrrev_b32_e32 v9, 24, v7                                ; 32120e98
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v5                                 ; d6560001 04151101
	v_and_or_b32 v8, 0xff00, v8, v1                             ; d6570008 040610ff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v8, v8, v9                                     ; 38101308
	v_clz_i32_u32_e32 v8, v8                                    ; 7e107308
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v12, vcc, 31, v8                               ; d7016a0c 0002109f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v12, v12, v8, vcc                         ; 0218110c
	v_sub_nc_u32_e32 v12, 31, v12                               ; 4c18189f
	s_and_not1_b64 exec, s[6:7], exec                           ; 91fe7e06
BB88:
	v_mov_b32_e32 v12, 0                                        ; 7e180280
BB90:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	v_max_u32_e32 v14, v14, v7                                  ; 281c0f0e
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v12, v12, v4, v10                                ; d655000c 042a090c
	v_cmpx_eq_i32_e32 0, v14                                    ; 7d841c80
BB91:
	v_and_b32_e32 v1, 0xff00, v21                               ; 36022aff 0000ff00
	v_lshlrev_b32_e32 v4, 24, v21                               ; 30082a98
	v_lshrrev_b32_e32 v5, 8, v21                                ; 320a2a88
	v_lshrrev_b32_e32 v7, 24, v21                               ; 320e2a98
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v4                                 ; d6560001 04111101
	v_and_or_b32 v5, 0xff00, v5, v1                             ; d6570005 04060aff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v5, v5, v7                                     ; 380a0f05
	v_clz_i32_u32_e32 v5, v5                                    ; 7e0a7305
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v8, vcc, 31, v5                                ; d7016a08 00020a9f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v8, v8, v5, vcc                           ; 02100b08
	v_sub_nc_u32_e32 v8, 31, v8                                 ; 4c10109f
	s_and_not1_b64 exec, s[6:7], exec                           ; 91fe7e06
BB94:
	v_mov_b32_e32 v8, 0                                         ; 7e100280
BB96:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	v_max_u32_e32 v14, v14, v21                                 ; 281c2b0e
	s_delay_alu instid0(VALU_DEP_1)                             ; bf870001
	v_cmpx_eq_i32_e32 0, v14                                    ; 7d841c80
BB97:
	v_and_b32_e32 v1, 0xff00, v13                               ; 36021aff 0000ff00
	v_lshlrev_b32_e32 v4, 24, v13                               ; 30081a98
	v_lshrrev_b32_e32 v5, 8, v13                                ; 320a1a88
	v_lshrrev_b32_e32 v7, 24, v13                               ; 320e1a98
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v4                                 ; d6560001 04111101
	v_and_or_b32 v5, 0xff00, v5, v1                             ; d6570005 04060aff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v5, v5, v7                                     ; 380a0f05
	v_clz_i32_u32_e32 v5, v5                                    ; 7e0a7305
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v9, vcc, 31, v5                                ; d7016a09 00020a9f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v9, v9, v5, vcc                           ; 02120b09
	v_sub_nc_u32_e32 v9, 31, v9                                 ; 4c12129f
	s_and_not1_b64 exec, s[6:7], exec                           ; 91fe7e06
BB100:
	v_mov_b32_e32 v9, 0                                         ; 7e120280
BB102:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	v_max_u32_e32 v14, v14, v13                                 ; 281c1b0e
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v9, v9, v12, v8                                  ; d6550009 04221909
	v_cmpx_eq_i32_e32 0, v14                                    ; 7d841c80
BB103:
	v_and_b32_e32 v1, 0xff00, v17                               ; 360222ff 0000ff00
	v_lshlrev_b32_e32 v4, 24, v17                               ; 30082298
	v_lshrrev_b32_e32 v5, 8, v17                                ; 320a2288
	v_lshrrev_b32_e32 v7, 24, v17                               ; 320e2298
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v4                                 ; d6560001 04111101
	v_and_or_b32 v5, 0xff00, v5, v1                             ; d6570005 04060aff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v5, v5, v7                                     ; 380a0f05
	v_clz_i32_u32_e32 v5, v5                                    ; 7e0a7305
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v8, vcc, 31, v5                                ; d7016a08 00020a9f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v8, v8, v5, vcc                           ; 02100b08
	v_sub_nc_u32_e32 v8, 31, v8                                 ; 4c10109f
	s_and_not1_b64 exec, s[6:7], exec                           ; 91fe7e06
BB106:
	v_mov_b32_e32 v8, 0                                         ; 7e100280
BB108:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	v_max_u32_e32 v14, v14, v17                                 ; 281c230e
	s_delay_alu instid0(VALU_DEP_1)                             ; bf870001
	v_cmpx_eq_i32_e32 0, v14                                    ; 7d841c80
BB109:
	v_and_b32_e32 v1, 0xff00, v6                                ; 36020cff 0000ff00
	v_lshlrev_b32_e32 v4, 24, v6                                ; 30080c98
	v_lshrrev_b32_e32 v5, 8, v6                                 ; 320a0c88
	v_lshrrev_b32_e32 v7, 24, v6                                ; 320e0c98
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v4                                 ; d6560001 04111101
	v_and_or_b32 v5, 0xff00, v5, v1                             ; d6570005 04060aff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v5, v5, v7                                     ; 380a0f05
	v_clz_i32_u32_e32 v5, v5                                    ; 7e0a7305
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v10, vcc, 31, v5                               ; d7016a0a 00020a9f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v10, v10, v5, vcc                         ; 02140b0a
	v_sub_nc_u32_e32 v10, 31, v10                               ; 4c14149f
	s_and_not1_b64 exec, s[6:7], exec                           ; 91fe7e06
BB112:
	v_mov_b32_e32 v10, 0                                        ; 7e140280
BB114:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	v_max_u32_e32 v14, v14, v6                                  ; 281c0d0e
	s_delay_alu instid0(VALU_DEP_2) | instskip(NEXT) | instid1(VALU_DEP_2) ; bf870112
	v_add3_u32 v10, v10, v9, v8                                 ; d655000a 0422130a
	v_cmpx_eq_i32_e32 0, v14                                    ; 7d841c80
BB115:
	v_and_b32_e32 v1, 0xff00, v11                               ; 360216ff 0000ff00
	v_lshlrev_b32_e32 v4, 24, v11                               ; 30081698
	v_lshrrev_b32_e32 v5, 8, v11                                ; 320a1688
	v_lshrrev_b32_e32 v11, 24, v11                              ; 32161698
	s_delay_alu instid0(VALU_DEP_3) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870093
	v_lshl_or_b32 v1, v1, 8, v4                                 ; d6560001 04111101
	v_and_or_b32 v5, 0xff00, v5, v1                             ; d6570005 04060aff 0000ff00
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_or_b32_e32 v5, v5, v11                                    ; 380a1705
	v_clz_i32_u32_e32 v5, v5                                    ; 7e0a7305
	s_delay_alu instid0(VALU_DEP_1) | instskip(SKIP_2) | instid1(VALU_DEP_1) ; bf8700b1
	v_sub_co_u32 v6, vcc, 31, v5                                ; d7016a06 00020a9f
	s_waitcnt_depctr 0xfffd                                     ; bf88fffd
	v_cndmask_b32_e32 v6, v6, v5, vcc                           ; 020c0b06
	v_sub_nc_u32_e32 v6, 31, v6                                 ; 4c0c0c9f
	s_and_not1_b64 exec, s[6:7], exec                           ; 91fe7e06
BB118:
	v_mov_b32_e32 v6, 0                                         ; 7e0c0280
BB120:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	s_delay_alu instid0(VALU_DEP_1) | instskip(NEXT) | instid1(VALU_DEP_1) ; bf870091
	v_add_nc_u32_e32 v10, v10, v6                               ; 4a140d0a
	v_cmpx_le_u32_e32 s10, v10                                  ; 7d96140a
BB121:
	s_or_b64 s[60:61], s[60:61], exec                           ; 8cbc7e3c
	s_and_not1_b64 s[6:7], s[6:7], exec                         ; 91867e06
	s_cbranch_scc0 BB132                                        ; bfa10007
BB128:
	s_mov_b64 exec, s[6:7]                                      ; befe0106
	s_add_u32 s0, s0, 1                                         ; 80008100
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_cmp_ge_u32 s0, s14                                        ; bf090e00
	s_cbranch_scc0 BB72                                         ; bfa1f6b4
BB129:
	v_mov_b32_e32 v2, 0                                         ; 7e040280
	v_mov_b32_e32 v3, 0                                         ; 7e060280
BB132:
	s_mov_b64 exec, s[4:5]                                      ; befe0104
BB133:
	s_not_b64 s[0:1], s[62:63]                                  ; be801f3e
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_and_saveexec_b64 s[0:1], s[0:1]                           ; be802100
	s_cbranch_execz BB158                                       ; bfa50014
BB134:
	s_and_saveexec_b64 s[4:5], s[60:61]                         ; be84213c
	s_cbranch_execz BB140                                       ; bfa50008
BB135:
	s_load_b128 s[8:11], s[2:3], 0x10                           ; f4080201 f8000010
	v_mov_b32_e32 v0, 1                                         ; 7e000281
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	buffer_atomic_swap_b32 v0, off, s[8:11], 0 glc              ; e0cc4000 80020080
	s_waitcnt vmcnt(0)                                          ; bf8903f7
	v_cmp_eq_i32_e32 vcc, 0, v0                                 ; 7c840080
BB140:
	s_and_b64 s[6:7], vcc, exec                                 ; 8b867e6a
	s_mov_b64 exec, s[4:5]                                      ; befe0104
	s_delay_alu instid0(SALU_CYCLE_1)                           ; bf870009
	s_and_b64 exec, s[6:7], exec                                ; 8bfe7e06
	s_cbranch_execz BB158                                       ; bfa50005
BB141:
	s_load_b128 s[8:11], s[2:3], 0x10                           ; f4080201 f8000010
	s_waitcnt lgkmcnt(0)                                        ; bf89fc07
	buffer_store_b64 v[2:3], off, s[8:11], 0 offset:4           ; e06c0004 80020280
BB158:
	s_nop 0                                                     ; bf800000
	s_sendmsg sendmsg(MSG_DEALLOC_VGPRS)                        ; bfb60003
	s_endpgm                                                    ; bfb00000
