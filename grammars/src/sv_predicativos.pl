% =====================================================================
% SINTAGMA VERBAL (SV) COM O PREDICATIVO COMO CONSTITUINTE
%
% Troca sv.pl, os ganchos do que vem depois do verbo; a montagem do SV
% é a da base (sv_plano.pl).
%
% Como na base, o SV é plano; o que muda é o predicativo. Ele é uma
% função, não um tipo de sintagma: um SADJ, um SN, um SP ou um SADV que
% diz algo do sujeito ou do objeto. Aqui ele forma um constituinte
% próprio, pred, com o sintagma dentro:
%   - predicativo do sujeito, depois do verbo de ligação ("ela está
%     cansada", "você está bem") ou de um verbo pleno ("ele chegou
%     cansado");
%   - predicativo do objeto, depois do objeto de verbos como achar,
%     considerar, deixar, tornar ("acharam a prova difícil"): concorda
%     com o objeto e fica fora dele, ao lado.
% (O rótulo pred não é dos que o programa destaca em vermelho.)
%
%   sv(vl(V), pred(sadj(...)))     sv(v(V), sn(...), pred(sadj(...)))
%
%   "ela é inteligente"    -> sv,[vl,[é] pred,[sadj,[adj,[inteligente]]]]
%   "acharam a prova difícil"
%       -> sv,[v,[acharam] sn,[det,[a] n,[prova]] pred,[sadj,[adj,[difícil]]]]
% =====================================================================

% ---------------------------------------------------------------------
% Depois do verbo de ligação: o predicativo do sujeito, num pred.
%
%   "eles estavam cansados"  -> sv,[vl,[estavam] pred,[sadj,[adj,[cansados]]]]
%   "o gato está na cozinha" -> sv,[vl,[está] pred,[sp,[p,[em] sn,[det,[a] n,[cozinha]]]]]
%   "você está bem"          -> sv,[vl,[está] pred,[sadv,[adv,[bem]]]]
%
% Depois do verbo pleno: o objeto direto (ou uma oração com "que"), o
% predicativo e os adjuntos. Sem objeto, um SADJ logo depois do verbo é
% predicativo do sujeito ("ela chegou atrasada"); com objeto, depois dos
% verbos que o pedem, é predicativo do objeto, e um SADJ no fim do
% objeto é lido assim, não como adjetivo do nome ("deixou a porta
% aberta").
%
%   "o trem chegou atrasado" -> sv,[v,[chegou] pred,[sadj,[adj,[atrasado]]]]
%   "ela deixou a porta aberta"
%       -> sv,[v,[deixou] sn,[det,[a] n,[porta]] pred,[sadj,[adj,[aberta]]]]
% ---------------------------------------------------------------------

depois_do_verbo_pleno(Lema, _, _, [SN, pred(SADJ)], Adjuntos) -->
    { predicativo_do_objeto(Lema) },
    sn(SN, c(Genero, Numero, _), objeto),
    { \+ nome_mal_lido(Lema, SN) },
    sadj(SADJ, Genero, Numero),
    adjuntos(sadj, Adjuntos).
depois_do_verbo_pleno(Lema, Genero, Numero, Complementos, Adjuntos) -->
    objeto_direto(Lema, Objeto, Anterior0),
    { \+ ( predicativo_do_objeto(Lema), Objeto = [SN], termina_em_sadj(SN) ) },
    predicativo_do_sujeito(Objeto, Lema, Genero, Numero, Predicativo,
                           Anterior0, Anterior),
    adjuntos(Anterior, Adjuntos),
    { maplist(constituinte_predicativo, Predicativo, Pred),
      append(Objeto, Pred, Complementos) }.

predicativo_na_estrutura(_, Predicativo, _, pred(Predicativo)).

constituinte_predicativo(Sintagma, pred(Sintagma)).

% Os verbos com predicativo do objeto.
predicativo_do_objeto(Lema) :-
    memberchk(Lema, [achar, considerar, julgar, deixar, tornar, encontrar,
                     manter, pintar]).

termina_em_sadj(SN) :-
    SN =.. [sn|Filhas],
    last(Filhas, Ultima),
    functor(Ultima, sadj, _).
